// Saving "FILELIST.TXT": what is written, where, and how. The window asks the
// overwrite question and shows the save dialog; the rest is here.
#pragma once

#include <string>

#include "classes.h"
#include "file_list_layout.h"

// The analysed folder's "FILELIST.TXT".
std::string FileListTarget(const std::string& scdPath);

// The name chosen in the save dialog: with the "Text files" filter selected,
// ".txt" is appended to a name that has no extension.
std::string ApplyTextFilterExtension(const std::string& fileName, bool textFilterSelected);

// The file's lines: the title block and the listing as shown, the file's own
// entry and the date line.
TStringList ComposeFileList(const TStringList& titleLines, const TStringList& listingLines, int indent,
                            const DateEdits& date);

// Writes every line ended by CR LF. The old file is replaced only once the new
// one is complete: on failure it stays as it was, and EFCreateError names the
// file and the system's reason.
void SaveFileList(const std::string& path, const TStringList& lines);
