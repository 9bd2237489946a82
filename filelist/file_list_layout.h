// The lines of "FILELIST.TXT" that depend on nothing but their inputs. Lengths
// and columns count bytes of the 8-bit text. Nothing here fails.
#pragma once

#include <string>

#include "classes.h"
#include "dir_structure.h"

// The texts of the three date boxes.
struct DateEdits {
    std::string Month, Day, Year;
};

// Today's local month, day and year, without leading zeros.
DateEdits LocalDateEdits();

// A listed node of level 1 or more: two blanks per level below 1, "-" and its
// name, a pad so that the description starts in column `indent` (two blanks
// when the name reaches it), then its description when shown, composed first
// when it is empty.
std::string NodeLine(DirNode* node, int indent);

// The pad after "-TECHSUPP.TXT" and "-FILELIST.TXT": indent - 13 blanks, or 4
// when indent is less than 13.
std::string EntryPad(int indent);

// The title, "=" under it, the label line and "-" under that.
TStringList TitleBlock(const std::string& title, const std::string& nameLabel, const std::string& descriptionLabel,
                       int indent);

// The last two lines of the file: the entry of the file itself and the date.
std::string FileListLine(int indent);
std::string DateLine(int indent, const DateEdits& date);

// n blanks; none for n of 0 or less.
std::string Blanks(int n);
