// Splitting and cutting the installer's texts. Neither call fails: a piece or
// position that is not there gives an empty text.
#pragma once

#include <string>

#include "classes.h"

// The pieces of text between the delimiters; every piece but the last is
// trimmed. An empty delimiter gives the whole text as the one piece.
TStringList SplitString(const std::string& text, const std::string& delimiter);

// The text from the 1-based position to its end; "" for a position outside it.
std::string RightFrom(const std::string& text, int position);
