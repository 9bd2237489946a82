// The rules file Tabulon carries, byte for byte: what it writes where none is
// found, and what the window tests give the program as a present one.
#pragma once

inline constexpr char kDefaultRulesText[] =
    "[ShowAllDir]\r\n"
    ".\\Drivers =\r\n"
    ".\\Software =\r\n"
    "\r\n"
    "[Title]\r\n"
    "FileTitle = File list for the included support software for<%1>motherboard\r\n"
    "LabelForName = File Name\r\n"
    "LabelForDescription = Description\r\n"
    "\r\n"
    "[Constant]\r\n"
    ".\\Manual = User guide PDF file.\r\n"
    ".\\LinuxDrivers = Support Linux Drivers.   \r\n"
    ".\\TECHSUPP.TXT = TECHSUPP.ini";
