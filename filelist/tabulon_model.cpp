/*
 * Regenerates the title and the listing as lines of text from the tree in Dirs and the files named
 * in Files. GenerateListing walks the tree with BuildListLines and then lets InsertTechSupport
 * extend one of the resulting lines, so that order is fixed. LineNodes holds plain pointers into
 * Dirs, so the listing has to be generated anew after Dirs is replaced.
 */
#include "tabulon_model.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "folder_file.h"
#include "ini_snapshot.h"
#include "save_file_list.h"
#include "sysutils.h"
#include "text_lines.h"

void TTabulonModel::AddListLine(const std::string& line, DirNode* node, int index) {
    // Both lists change at the same position, since an index found in one is used in the other.
    if (index == -1) {
        Lines.Add(line);
        LineNodes.push_back(node);
    } else {
        Lines.Insert(index, line);
        LineNodes.insert(LineNodes.begin() + index, node);
    }
}

void TTabulonModel::BuildTitleLines(TStringList& list, int indent) const {
    const TIniSnapshot rules = TIniSnapshot::Load(Files.Rules);
    if (!rules.Exists()) return;
    std::string title = rules.ReadString("Title", "FileTitle", "File list for<%1>");
    const std::string nameLabel = rules.ReadString("Title", "LabelForName", "File Name");
    const std::string descriptionLabel = rules.ReadString("Title", "LabelForDescription", "Description");
    const size_t placeholder = title.find("<%1>");
    if (placeholder != std::string::npos) {
        // The CD's file is read only when the title holds the placeholder, whose 4 characters give
        // way to the name.
        const TIniSnapshot english = TIniSnapshot::Load(FileInFolder(SCDPath, "Bin\\English.ini"));
        title.replace(placeholder, 4, english.ReadString("Default", "<%1>", "TAVO"));
    }
    for (const std::string& line : TitleBlock(title, nameLabel, descriptionLabel, indent)) list.Add(line);
}

void TTabulonModel::BuildListLines(DirNode* node, int indent, int groupDepth) {
    if (!node->Checked) return;
    // A node of level 0 gets no line of its own, but its children are still visited.
    if (node->Level >= 1) AddListLine(NodeLine(node, indent), node, -1);
    for (const auto& child : node->Children) BuildListLines(child.get(), indent, groupDepth);
    if (node->Level <= groupDepth) AddListLine("", nullptr, -1);
}

void TTabulonModel::InsertTechSupport(int indent) {
    int entry = Lines.Count() - 1;
    while (entry >= 0 && Lines[entry].find("-TECHSUPP.TXT") == std::string::npos) --entry;
    if (entry < 0) return;
    // The description that NodeLine put there is dropped, even when the support text turns out to
    // be empty.
    Lines[entry] = "-TECHSUPP.TXT";
    const TStringList support = LoadTextLines(Files.TechSupp);
    if (support.Count() == 0) return;
    Lines[entry] += EntryPad(indent) + support[0];
    DirNode* node = LineNodes[static_cast<size_t>(entry)];
    for (int k = 1; k < support.Count(); ++k) AddListLine(Blanks(indent) + support[k], node, entry + k);
}

void TTabulonModel::GenerateTitle(int indent) {
    TStringList title;
    BuildTitleLines(title, indent);
    TitleLines = title;
}

void TTabulonModel::GenerateListing(int indent, int groupDepth) {
    // Built in an empty store; the listing before comes back on an error.
    TStringList lines;
    std::vector<DirNode*> nodes;
    std::swap(Lines, lines);
    std::swap(LineNodes, nodes);
    try {
        if (Dirs && Dirs->RootDir) BuildListLines(Dirs->RootDir.get(), indent, groupDepth);
        InsertTechSupport(indent);
    } catch (...) {
        std::swap(Lines, lines);
        std::swap(LineNodes, nodes);
        throw;
    }
}

int TTabulonModel::ListLineOfNode(const DirNode* node) const {
    // A node with support text owns several lines; the search from the top gives the one that
    // bears its name.
    auto it = std::find(LineNodes.begin(), LineNodes.end(), node);
    return it == LineNodes.end() ? -1 : static_cast<int>(it - LineNodes.begin());
}

TStringList TTabulonModel::FileListLines(int indent, const DateEdits& date) const {
    return ComposeFileList(TitleLines, Lines, indent, date);
}

void TTabulonModel::DeleteExtractedDefaults() const {
    if (TechSuppExtracted) DeleteFileA(Files.TechSupp.c_str());
    if (ExpExtracted) DeleteFileA(Files.Rules.c_str());
}
