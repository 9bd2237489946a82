// Completes the scanned directory tree on the analysis thread: description
// records, the rules file "FileList_Exp.ini" and each folder's setup file
// "TavoSetup.ini" (its [FileList] section). Missing files and keys that name
// nothing are skipped silently.
#pragma once

#include <string>

#include "classes.h"
#include "dir_structure.h"
#include "ini_snapshot.h"

// Gives the node and every descendant down to maxLevel a fresh, empty record
// (replacing one it had); a node deeper than maxLevel is left with its subtree.
void CreateDescriptions(DirNode* node, int maxLevel);

// The path a key of the rules file names: below rootPath, ".\" standing for
// rootPath itself.
std::string RulePath(const std::string& rootPath, const std::string& key);

// Applies the rules file: [ShowAllDir] ticks, [HideSubDir] cuts off, then
// [Constant] fixes descriptions and adds file nodes. Nothing when there is no
// structure or no such file.
void ApplyExpSettings(DirStructure* dirs, const std::string& rulesFile);

// The key names of [FileList] of a setup file into `keys`, their values
// appended to FolderValue at the same indexes.
void ReadSectionFolder(const std::string& iniPath, TStringList& keys, TStringList& FolderValue);
void ReadSectionFolder(const TIniSnapshot& ini, TStringList& keys, TStringList& FolderValue);

// Pre-order over the node and its subtree down to maxLevel: the description
// sources of each folder, then its setup file's [FileList] (descriptions, file
// nodes, and the "NOMORESEARCH" cut-off, which applies once the subtree is
// done). A node without a record is reported and skipped with its subtree.
void ExtractDataOfDirTree(DirStructure& dirs, DirNode* node, int maxLevel);
