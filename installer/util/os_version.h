// The version of Windows the installer runs on.
#pragma once

// True from Windows Vista on; false as well when the version cannot be read.
bool IsVistaOrLater();
