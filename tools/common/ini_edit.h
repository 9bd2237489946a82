#pragma once

#include <functional>
#include <string>

#include "ini_contents.h"

// Changes the INI file target safely: edit(copyPath) makes the change on a
// copy beside the target (CopyEdit) through the profile functions and must
// have closed, and so flushed, the copy when it returns. The copy replaces
// the target only when edit reports success and the copy, read back from the
// disk, holds exactly `expected` (IniContents::Agrees): every old value that
// the change does not replace and every new one (a full disk, for one, cuts
// the copy short while the platform reports its writes done). False
// otherwise: the target then keeps every byte and attribute, and the copy is
// removed.
// prefix: up to three characters that begin the copy's name.
bool EditIniOnCopy(const std::string& target, const char* prefix, const IniContents& expected,
                   const std::function<bool(const std::string& copyPath)>& edit);
