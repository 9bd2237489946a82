// Reads what a support-CD folder says about itself into a description record:
// the title from the folder's "English.ini", the version and the Windows tags
// from its setup file. Missing files, sections or keys leave fields as they
// are; nothing is reported. Safe on any thread (each call touches only the
// record it is given).
#pragma once

#include <string>

#include "descr_struct.h"
#include "ini_snapshot.h"

// The setup file holding the folder's version and tags: the folder's own
// "TavoSetup.ini" when its [Root] InstallType is "0", otherwise the file named
// after the first comma of the first [InstallPath] entry that has one; "" when
// the folder has no "TavoSetup.ini" or no entry names a file.
std::string FindSetupIni(const std::string& folder);
// The same with the folder's "TavoSetup.ini" already read.
std::string FindSetupIni(const std::string& folder, const TIniSnapshot& ownSetup);

// Title, Version and OSFlags from the folder's files; nothing when the folder
// has no setup file or the record already has a description. The second form
// takes the folder's "TavoSetup.ini" already read, and asks for no
// "English.ini" when the folder is known to hold none.
void ReadFolderDescription(DescrStruct* record, const std::string& folder);
void ReadFolderDescription(DescrStruct* record, const std::string& folder, const TIniSnapshot& ownSetup,
                           bool languageFileMayBeThere = true);

// Nothing when the record already has a description. Version and OSFlags from
// setupIni, Title from languageIni, each when its file exists (the second
// form takes both files already read).
void ReadDescrSources(DescrStruct* record, const std::string& setupIni, const std::string& languageIni);
void ReadDescrSources(DescrStruct* record, const TIniSnapshot& setupIni, const TIniSnapshot& languageIni);
