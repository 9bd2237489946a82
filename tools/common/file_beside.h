#pragma once

#include <windows.h>

#include <string>

#include "handles.h"

// Makes a new file in the folder of the file `path`, under a name that no
// file or folder there has yet, and returns its full path with the file open
// for writing in `file`; empty, with `file` closed, when none can be made (a
// folder that cannot be written, a full disk, every name tried taken).
// The name is `prefix` (up to three characters), six letters or digits and
// ".tmp" where the folder leaves room for them, and shorter where it does not,
// down to one character: the new path is never longer than MAX_PATH - 1
// characters, or than the full path of `path` where that is longer, so that
// a file made beside another fits wherever that one fits. A name is taken
// only where no file has it (CREATE_NEW), so that no one's file is ever
// overwritten; a name in use is tried again with the next.
// security: as CreateFile takes it; null gives the folder's default rights.
std::string CreateFileBeside(const std::string& path, const std::string& prefix, SECURITY_ATTRIBUTES* security,
                             THandle& file);
