/*
 * Builds the text lines of a listing in two columns, names on the left and descriptions from
 * column `indent`, with Blanks supplying the padding. Callers must pass the same indent
 * throughout, or the description columns of their lines differ.
 */
#include "file_list_layout.h"

#include <windows.h>

#include "sysutils.h"

std::string Blanks(int n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

DateEdits LocalDateEdits() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {IntToStr(now.wMonth), IntToStr(now.wDay), IntToStr(now.wYear)};
}

std::string NodeLine(DirNode* node, int indent) {
    std::string line = Blanks(2 * (node->Level - 1)) + "-" + node->Name;
    // At level 2 with indent 20, "Bin" becomes two blanks and "-Bin", 6 characters, so 14 blanks
    // follow.
    const int pad = indent - static_cast<int>(line.size());
    line += Blanks(pad > 0 ? pad : 2);
    if (DescrStruct* record = node->Data.get(); record && record->ShowDescription) {
        if (record->Description.empty()) ComposeDescription(record);
        line += record->Description;
    }
    return line;
}

std::string EntryPad(int indent) { return Blanks(indent < 13 ? 4 : indent - 13); }

TStringList TitleBlock(const std::string& title, const std::string& nameLabel, const std::string& descriptionLabel,
                       int indent) {
    const int nameLength = static_cast<int>(nameLabel.size());
    int pad = indent - nameLength;
    // With indent 17 the 9 characters of "File Name" leave 8, fewer than the label's own length,
    // so the pad becomes 6.
    if (pad < nameLength) pad = 6;
    TStringList lines;
    lines.Add(title);
    lines.Add(std::string(title.size(), '='));
    lines.Add(nameLabel + Blanks(pad) + descriptionLabel);
    lines.Add(std::string(title.size(), '-'));
    return lines;
}

std::string FileListLine(int indent) { return "-FILELIST.TXT" + EntryPad(indent) + "The file you are now reading."; }

std::string DateLine(int indent, const DateEdits& date) {
    return Blanks(indent) + date.Month + "/" + date.Day + "/" + date.Year;
}
