// Where Tabulon's own files are. Tabulon names them relative to the folder it
// was started in; the paths are made absolute once, at start-up, because the
// save dialog may change the current folder later.
#pragma once

#include <string>

struct TabulonFiles {
    std::string StartFolder;  // the current folder at start-up, absolute
    std::string TechSupp;     // "TECHSUPP.ini" there: the support text
    std::string Rules;        // "FileList_Exp.ini" there: the rules file

    static TabulonFiles InFolder(const std::string& folder);
    // InFolder of the current folder; call once, before any dialog opens.
    // Throws Exception when the current folder cannot be read.
    static TabulonFiles AtStartup();
};

// The folder the source-folder dialog offers first: the parent of the folder
// that holds the program, with a trailing backslash (X:\Bin\Tabulon.exe gives
// X:\).
std::string DefaultSCDFolder(const std::string& programPath);

// The folder to analyse, from the dialog's or the browser's text: absolute
// (a relative text is taken from startFolder), without a trailing backslash
// (X:\ gives X:). An empty text stays empty.
std::string SCDPathOf(const std::string& folderText, const std::string& startFolder);
