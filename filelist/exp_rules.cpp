#include "exp_rules.h"

#include "descr_sources.h"
#include "folder_file.h"
#include "tick_rules.h"

void CreateDescriptions(DirNode* node, int maxLevel) {
    if (node->Level > maxLevel) return;
    node->Data = std::make_unique<DescrStruct>();
    for (const auto& child : node->Children) CreateDescriptions(child.get(), maxLevel);
}

std::string RulePath(const std::string& rootPath, const std::string& key) {
    if (key.compare(0, 2, ".\\") == 0) return rootPath + key.substr(1);
    return rootPath + "\\" + key;
}

namespace {

// The node a rule or a [FileList] key names, or a new file node for an existing
// file, with a fresh record when asked for, when it is new or when it had none.
// Null when the path names nothing in the tree.
DirNode* DescribedNode(DirStructure& dirs, const std::string& path, bool freshRecord) {
    DirNode* node = dirs.FindNode(path);
    if (!node) {
        node = dirs.AddFileChild(path);
        if (!node) return nullptr;
        freshRecord = true;
    }
    if (freshRecord || !node->Data) CreateDescriptions(node, node->Level);
    return node;
}

}  // namespace

void ApplyExpSettings(DirStructure* dirs, const std::string& rulesFile) {
    if (!dirs || !dirs->RootDir) return;
    const TIniSnapshot rules = TIniSnapshot::Load(rulesFile);
    if (!rules.Exists()) return;
    TStringList keys;

    rules.ReadSection("ShowAllDir", keys);
    for (const std::string& key : keys)
        if (DirNode* node = dirs->FindNode(RulePath(dirs->RootPath, key))) SetChecked(node, true);

    rules.ReadSection("HideSubDir", keys);
    for (const std::string& key : keys)
        if (DirNode* node = dirs->FindNode(RulePath(dirs->RootPath, key))) {
            SetChecked(node, false);
            node->Checked = true;
        }

    rules.ReadSection("Constant", keys);
    for (const std::string& key : keys)
        if (DirNode* node = DescribedNode(*dirs, RulePath(dirs->RootPath, key), true)) {
            node->Checked = true;
            node->Data->Description = rules.ReadString("Constant", key, "");
        }
}

void ReadSectionFolder(const std::string& iniPath, TStringList& keys, TStringList& FolderValue) {
    ReadSectionFolder(TIniSnapshot::Load(iniPath), keys, FolderValue);
}

void ReadSectionFolder(const TIniSnapshot& ini, TStringList& keys, TStringList& FolderValue) {
    ini.ReadSection("FileList", keys);
    for (const std::string& key : keys) FolderValue.Add(ini.ReadString("FileList", key, ""));
}

void ExtractDataOfDirTree(DirStructure& dirs, DirNode* node, int maxLevel) {
    if (node->Level > maxLevel) return;
    if (!node->Data) {
        dirs.Reporter().Report("RootDir->Data should be initialized first", "TTabulon::ExtractDataOfDirTree",
                               ReportIcon::Error);
        return;
    }
    // The folder's setup file is read once for its description and its list,
    // and not asked for when the scan saw none (each question for a missing
    // file costs a search of the folder).
    const TIniSnapshot setupFile = node->Seen.MayHoldSetupFile()
                                       ? TIniSnapshot::Load(FileInFolder(node->FullPath, kSetupFileName))
                                       : TIniSnapshot();
    if (node->Data->Description.empty())
        ReadFolderDescription(node->Data.get(), node->FullPath, setupFile, node->Seen.MayHoldLanguageFile());

    bool cutOff = false;
    if (setupFile.Exists()) {
        TStringList keys, values;
        ReadSectionFolder(setupFile, keys, values);
        const int noMoreSearch = keys.IndexOf("NOMORESEARCH");
        cutOff = noMoreSearch >= 0 && values[noMoreSearch] == "1";
        const int currentDir = keys.IndexOf("CurrentDir");
        if (currentDir >= 0) node->Data->Description = values[currentDir];
        for (int i = 0; i < keys.Count(); ++i)
            if (DirNode* entry = DescribedNode(dirs, FileInFolder(node->FullPath, keys[i]), false))
                entry->Data->Description = values[i];
    }

    // By index: the file nodes just added are visited too.
    for (size_t i = 0; i < node->Children.size(); ++i) ExtractDataOfDirTree(dirs, node->Children[i].get(), maxLevel);

    if (cutOff) {
        SetChecked(node, false);
        node->Checked = true;
    }
}
