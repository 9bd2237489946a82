// The main window's state and the operations on it that need no window: the
// model of the last analysis, the title block and the listing with the node
// of each line, the support text, the file list composed from them, and the
// default files. The window (TTabulon) derives from this, reads its spinners
// and date boxes and passes their values in, shows what is built here in its
// list boxes and maps its tree rows to the nodes (DirNode::TreeNode); nothing
// is read back out of a control. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "classes.h"
#include "dir_structure.h"
#include "file_list_layout.h"
#include "tabulon_files.h"

class TTabulonModel {
public:
    explicit TTabulonModel(const TabulonFiles& files) : Files(files) {}
    virtual ~TTabulonModel() = default;
    TTabulonModel(const TTabulonModel&) = delete;
    TTabulonModel& operator=(const TTabulonModel&) = delete;

    const TabulonFiles Files;  // absolute, fixed at start-up
    std::string SCDPath;       // the analysed folder, without trailing backslash
    // The model of the last analysis. A new one may replace it only once the
    // tree view holds no row of the old one (after the tree is refilled).
    std::unique_ptr<DirStructure> Dirs;
    // The title block of the last regeneration.
    TStringList TitleLines;
    // The listing, and beside each line the node it belongs to (none for
    // blank lines); always of the same length.
    std::vector<DirNode*> LineNodes;
    TStringList Lines;
    bool TechSuppExtracted = false;  // this run wrote Files.TechSupp
    bool ExpExtracted = false;       // this run wrote Files.Rules

    // Appends (index -1) or inserts the line and its node.
    void AddListLine(const std::string& line, DirNode* node, int index);

    // Appends the title block to `list`: the rules file's [Title], its first
    // "<%1>" replaced by [Default] "<%1>" of the CD's "Bin\English.ini". Nothing
    // when the rules file is missing.
    void BuildTitleLines(TStringList& list, int indent) const;

    // Appends the lines of the node's subtree: nothing below an unticked node;
    // a blank line after the subtree of each node of level groupDepth or less.
    void BuildListLines(DirNode* node, int indent, int groupDepth);

    // Puts the support text into the last line that holds "-TECHSUPP.TXT".
    // Throws EFOpenError when there is such a line and the support text
    // cannot be read; that line is then already shortened to "-TECHSUPP.TXT".
    void InsertTechSupport(int indent);

    // TitleLines anew (BuildTitleLines).
    void GenerateTitle(int indent);

    // The listing anew from the model: BuildListLines from the root, then
    // InsertTechSupport. Its error leaves the listing as it was before.
    void GenerateListing(int indent, int groupDepth);

    // The first line that belongs to `node` (null matches the first blank
    // line); -1 when none.
    int ListLineOfNode(const DirNode* node) const;

    // The lines of "FILELIST.TXT": the title block, the listing, the file's
    // own entry and the date line.
    TStringList FileListLines(int indent, const DateEdits& date) const;

    // Deletes the default files that this run wrote, and only those.
    void DeleteExtractedDefaults() const;
};
