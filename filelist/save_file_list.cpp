/*
 * Composes the lines of the list file from the title, the listing and two closing lines, and
 * writes them as one text in a single replacing step.
 */
#include "save_file_list.h"

#include "folder_file.h"
#include "sysutils.h"
#include "text_lines.h"
#include "whole_file.h"

std::string FileListTarget(const std::string& scdPath) { return FileInFolder(scdPath, "FILELIST.TXT"); }

std::string ApplyTextFilterExtension(const std::string& fileName, bool textFilterSelected) {
    // Only the part after the folder counts: X:\v1.2\list still gets ".txt", while X:\list.doc
    // stays.
    const bool hasExtension = ExtractFileName(fileName).find('.') != std::string::npos;
    return textFilterSelected && !hasExtension ? fileName + ".txt" : fileName;
}

TStringList ComposeFileList(const TStringList& titleLines, const TStringList& listingLines, int indent,
                            const DateEdits& date) {
    TStringList lines;
    // `indent` must be the one the listing was built with for the closing lines to meet its
    // columns.
    for (const std::string& line : titleLines) lines.Add(line);
    for (const std::string& line : listingLines) lines.Add(line);
    lines.Add(FileListLine(indent));
    lines.Add(DateLine(indent, date));
    return lines;
}

void SaveFileList(const std::string& path, const TStringList& lines) {
    if (const unsigned long error = WriteFileReplacing(path, JoinLinesCRLF(lines), "tab"))
        throw EFCreateError("Cannot create file \"" + path + "\". " + SysErrorMessage(error));
}
