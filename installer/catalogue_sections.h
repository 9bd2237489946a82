// The sections of the catalogue "Kocd_tmp.ini" and of the run log
// "Kocd_log.ini", which has the catalogue's layout.
#pragma once

// The global keys, the item keys "(n)Name" and the run state of the items.
inline constexpr char kSetupItem[] = "SETUP_ITEM";
// The keys of the generated registry flags.
inline constexpr char kDorvaneInfo[] = "Dorvane_INFO";
