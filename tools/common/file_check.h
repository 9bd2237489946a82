#pragma once

// True when the C library can open the file for reading; the tools test their
// inputs this way before they touch anything.
bool CanOpenForReading(const char* name);
