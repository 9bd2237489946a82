// The buttons of the installer's message dialog, with their numbers; the
// dialog answers with the class library's modal result (mrYes, mrNo, mrOk,
// mrCancel when it was closed).
#pragma once

#include "forms/modal_result.h"

enum class DialogButtons : int { ok = 0, yesNo = 1 };
