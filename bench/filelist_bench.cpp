// Times Tabulon's analysis of a generated support CD (20,000 folders to depth
// 6, 100,000 files, a rules file, and setup and language files in a tenth of
// the folders) against bare FindFirstFileA walks of the same tree: the fair
// one enumerates the folders the scan enumerates (all but the deepest level)
// and reads the files the analysis reads whole, without making anything of
// them; two more read no file, one enumerating the scan's folders, one every
// folder. The sides take turns. Then one regeneration of the listing after a
// tick change on a listing of about 5,000 lines. The CD is generated once into
// the folder given on the command line and kept for later runs.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "analysis.h"
#include "bench_clock.h"
#include "exp_rules.h"
#include "handles.h"
#include "tabulon_model.h"
#include "tick_rules.h"

// The bench's tree rows: the model only keeps pointers to them.
class TTreeNode {};

namespace {

const int kFolders = 20000;
const int kFilesPerFolder = 5;
const int kBranching = 5;  // sub-folders per folder down to level 5; level 6 takes the rest
const int kRounds = 5;
const int kRegenerations = 40;
const int kListingLines = 5000;
const char kStamp[] = "generated-20000-folders-v2";

bool WriteText(const std::string& path, const std::string& text) {
    THandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file && WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
           written == text.size();
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

struct Folder {
    std::string path;
    std::string relative;  // below the CD, without leading backslash
    int level;
};

// The folders of the CD in creation order (breadth first), the root first.
std::vector<Folder> PlanFolders(const std::string& root) {
    std::vector<Folder> folders = {{root, "", 0}};
    size_t levelStart = 0, levelEnd = 1;
    for (int level = 1; level <= 6; ++level) {
        const size_t parents = levelEnd - levelStart;
        const size_t wanted = level < 6 ? parents * kBranching : kFolders + 1 - folders.size();
        for (size_t i = 0; i < wanted; ++i) {
            const Folder& parent = folders[levelStart + i % parents];
            const std::string name = (level % 2 ? "Item " : "sub") + std::to_string(i / parents);
            const std::string relative = parent.relative.empty() ? name : parent.relative + "\\" + name;
            folders.push_back({parent.path + "\\" + name, relative, level});
        }
        levelStart = levelEnd;
        levelEnd = folders.size();
    }
    return folders;
}

bool IsSetupFolder(size_t index) { return index > 0 && index % 10 == 0; }

bool Generate(const std::vector<Folder>& folders, const std::string& data) {
    for (size_t i = 0; i < folders.size(); ++i) {
        const Folder& folder = folders[i];
        if (!CreateDirectoryA(folder.path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return false;
        if (i == 0) continue;
        int files = kFilesPerFolder;
        if (IsSetupFolder(i)) {
            const std::string n = std::to_string(i);
            if (!WriteText(folder.path + "\\TavoSetup.ini",
                           Lines({"[Root]", "InstallType=0", "[DorvaneInfo]", "Version=1." + n, "[OS_Language_Tag]",
                                  "WNT_5.1P=1", "WNT_5.1H=1", "WNT_5.0=1", "[FileList]",
                                  "CurrentDir=Driver of folder " + n, "file0.dat=Data of folder " + n,
                                  "file1.dat=More data of folder " + n})) ||
                !WriteText(folder.path + "\\English.ini", Lines({"[Default]", "Title=Item " + n})))
                return false;
            files -= 2;
        }
        for (int f = 0; f < files; ++f)
            if (!WriteText(folder.path + "\\file" + std::to_string(f) + ".dat", "")) return false;
    }
    // 200 rule keys: level-1 folders shown, level-3 folders cut off, fixed
    // descriptions for level-2 to level-4 folders and for the support file.
    std::vector<std::string> rules = {"[ShowAllDir]"};
    std::vector<std::string> hide = {"[HideSubDir]"}, constant = {"[Constant]", ".\\TECHSUPP.TXT = TECHSUPP.ini"};
    for (size_t i = 1; i < folders.size() && constant.size() < 161; ++i) {
        const Folder& f = folders[i];
        if (f.level == 1 && rules.size() < 21) rules.push_back(".\\" + f.relative + " =");
        if (f.level == 3 && i % 7 == 0 && hide.size() < 21) hide.push_back(f.relative + " =");
        if (f.level >= 2 && f.level <= 4 && i % 11 == 0) constant.push_back(".\\" + f.relative + " = Fixed " + f.relative);
    }
    rules.insert(rules.end(), hide.begin(), hide.end());
    rules.insert(rules.end(), constant.begin(), constant.end());
    std::vector<std::string> support;
    for (int k = 0; k < 15; ++k) support.push_back("Support line " + std::to_string(k));
    return WriteText(folders[0].path + "\\TECHSUPP.TXT", "") && WriteText(data + "\\FileList_Exp.ini", Lines(rules)) &&
           WriteText(data + "\\TECHSUPP.ini", Lines(support)) && WriteText(data + "\\stamp", kStamp);
}

bool IsGenerated(const std::string& data) {
    THandle file(CreateFileA((data + "\\stamp").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                             nullptr));
    char buffer[64] = {};
    DWORD got = 0;
    return file && ReadFile(file.Get(), buffer, sizeof buffer - 1, &got, nullptr) && std::string(buffer) == kStamp;
}

// Enumerates every folder down to `depth` levels below `folder` with
// FindFirstFileA and nothing else. With the analysis depth it makes the
// enumerations the scan makes; one level more lists every folder of the CD.
void BareWalk(const std::string& folder, int level, int depth, long& folders, long& entries) {
    WIN32_FIND_DATAA entry;
    TFindHandle find(FindFirstFileA((folder + "\\*").c_str(), &entry));
    if (!find) return;
    do {
        ++entries;
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !strcmp(entry.cFileName, ".") ||
            !strcmp(entry.cFileName, ".."))
            continue;
        ++folders;
        if (level + 1 < depth) BareWalk(folder + "\\" + entry.cFileName, level + 1, depth, folders, entries);
    } while (FindNextFileA(find.Get(), &entry));
}

bool ReadWhole(const std::string& path) {
    THandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file) return false;
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
    return true;
}

// The walk of the scan's folders that also reads whole the files the analysis
// reads from every folder it has a node of (down to the analysis depth): the
// folder's "TavoSetup.ini" and "English.ini". Where the walk enumerates a
// folder it opens only the files that the enumeration shows; a folder of the
// deepest level is not enumerated and is asked for its setup file, and for the
// language file only when the setup file is there, which is when the analysis
// wants one.
void ReadingWalk(const std::string& folder, int level, int depth, long& filesRead) {
    const std::string setupFile = folder + "\\TavoSetup.ini", languageFile = folder + "\\English.ini";
    if (level >= depth) {
        if (ReadWhole(setupFile)) filesRead += 1 + ReadWhole(languageFile);
        return;
    }
    bool setup = false, language = false;
    WIN32_FIND_DATAA entry;
    TFindHandle find(FindFirstFileA((folder + "\\*").c_str(), &entry));
    if (!find) return;
    do {
        if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            setup = setup || lstrcmpiA(entry.cFileName, "TavoSetup.ini") == 0;
            language = language || lstrcmpiA(entry.cFileName, "English.ini") == 0;
        } else if (strcmp(entry.cFileName, ".") && strcmp(entry.cFileName, "..")) {
            ReadingWalk(folder + "\\" + entry.cFileName, level + 1, depth, filesRead);
        }
    } while (FindNextFileA(find.Get(), &entry));
    filesRead += (setup && ReadWhole(setupFile)) + (language && ReadWhole(languageFile));
}

class CountingReporter : public ErrorReporter {
public:
    void Report(const std::string& text, const std::string&, ReportIcon) override {
        std::fprintf(stderr, "report: %s\n", text.c_str());
        ++count;
    }
    int count = 0;
};

class BenchTreeView : public DirTreeView {
public:
    TTreeNode* AddChildRow(TTreeNode*, const std::string&, DirNode*) override {
        rows.push_back(std::make_unique<TTreeNode>());
        return rows.back().get();
    }
    void SetRow(TTreeNode*, const std::string&, DirNode*) override {}
    void SetStateImage(TTreeNode*, int) override {}
    std::vector<std::unique_ptr<TTreeNode>> rows;
};

long CountNodes(const DirNode* node) {
    long n = 1;
    for (const auto& child : node->Children) n += CountNodes(child.get());
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: filelist_bench <data folder>\n");
        return 2;
    }
    const std::string data = argv[1];
    const std::string root = data + "\\CD";
    CreateDirectoryA(data.c_str(), nullptr);
    const std::vector<Folder> folders = PlanFolders(root);
    if (!IsGenerated(data)) {
        std::printf("generating the CD in %s ...\n", root.c_str());
        std::fflush(stdout);
        const double start = Now();
        if (!Generate(folders, data)) {
            std::fprintf(stderr, "cannot generate the CD: error %lu\n", GetLastError());
            return 1;
        }
        std::printf("generated in %.1f s\n", (Now() - start) / 1000.0);
    }

    const TabulonFiles files = TabulonFiles::InFolder(data);
    long scanFolders = 0, scanEntries = 0, allFolders = 0, allEntries = 0;
    BareWalk(root, 0, kAnalysisDepth, scanFolders, scanEntries);  // warms the caches for every side
    BareWalk(root, 0, kAnalysisDepth + 1, allFolders, allEntries);
    CountingReporter reporter;
    std::unique_ptr<DirStructure> dirs;

    long filesRead = 0;
    long f = 0, e = 0;
    const std::vector<double> best = BestTimesInTurns(
        {[&] { BareWalk(root, 0, kAnalysisDepth, f, e); },
         [&] {
             filesRead = ReadWhole(files.Rules);
             ReadingWalk(root, 0, kAnalysisDepth, filesRead);
         },
         [&] { BareWalk(root, 0, kAnalysisDepth + 1, f, e); },
         [&] { DirStructure scanned(root, nullptr, kAnalysisDepth, reporter); },
         [&] { dirs = AnalyzeSCD(root, files.Rules, reporter); }},
        kRounds);
    const double bare = best[0], reading = best[1], whole = best[2], scan = best[3], analysis = best[4];
    const long nodes = CountNodes(dirs->RootDir.get());
    long setupFolders = 0;
    for (size_t i = 0; i < folders.size(); ++i) setupFolders += IsSetupFolder(i);
    std::printf("CD: %ld folders, %ld entries in all; the scan enumerates %ld entries; %ld nodes after the analysis, "
                "%d reports; best of %d turns\n",
                allFolders, allEntries, scanEntries, nodes, reporter.count, kRounds);
    std::printf("analysis   %9.1f ms   bare walk reading the same %ld files %9.1f ms   ratio %.2f (goal <= 1.50: %s)\n",
                analysis, filesRead, reading, analysis / reading, analysis <= 1.5 * reading ? "met" : "missed");
    std::printf("  bare walks reading no file: the scan's folders %.1f ms (ratio %.2f), every folder %.1f ms (ratio "
                "%.2f)\n",
                bare, analysis / bare, whole, analysis / whole);
    std::printf("  of which the folder scan %.1f ms (%.2f x the walk), descriptions, rules and setup files %.1f ms\n",
                scan, scan / bare, analysis - scan);
    {
        // The steps after the scan one by one, on a structure of their own.
        DirStructure steps(root, nullptr, kAnalysisDepth, reporter);
        DirNode* top = steps.RootDir.get();
        double t0 = Now();
        CreateDescriptions(top, kAnalysisDepth);
        double t1 = Now();
        ApplyExpSettings(&steps, files.Rules);
        double t2 = Now();
        ExtractDataOfDirTree(steps, top, kAnalysisDepth);
        double t3 = Now();
        std::printf("  records %.1f ms, rules file %.1f ms, each folder's setup and language files %.1f ms\n", t1 - t0,
                    t2 - t1, t3 - t2);
    }

    // The hand-over: tree rows, a first listing, Compact, the listing anew;
    // then level-3 folders unticked from the last until about 5,000 lines are
    // left, as a user would.
    TTabulonModel model(files);
    model.SCDPath = root;
    model.Dirs = std::move(dirs);
    BenchTreeView view;
    model.Dirs->FillTreeView(&view, nullptr);
    model.GenerateListing(25, 2);
    CompactNode(model.Dirs->RootDir.get());
    model.GenerateListing(25, 2);
    const int compacted = model.Lines.Count();
    std::vector<DirNode*> levelThree;
    for (const auto& one : model.Dirs->RootDir->Children)
        for (const auto& two : one->Children)
            for (const auto& three : two->Children) levelThree.push_back(three.get());
    while (model.Lines.Count() > kListingLines && !levelThree.empty()) {
        SetChecked(levelThree.back(), false);
        levelThree.pop_back();
        model.GenerateListing(25, 2);
    }
    // A level-4 folder of the listing: a tick of a few dozen lines.
    DirNode* toggled = nullptr;
    for (DirNode* node : levelThree)
        for (const auto& child : node->Children)
            if (!toggled && node->Checked && child->Checked && !child->Children.empty()) toggled = child.get();
    if (!toggled) {
        std::fprintf(stderr, "no node to tick\n");
        return 1;
    }

    std::vector<double> times;
    int shortest = model.Lines.Count(), longest = model.Lines.Count();
    for (int k = 0; k < kRegenerations; ++k) {
        times.push_back(Elapsed([&] {
            SetNodeState(toggled, true, toggled->Checked ? kStateUnticked : kStateTicked, view);
            TStringList title;
            model.BuildTitleLines(title, 25);
            model.GenerateListing(25, 2);
        }));
        shortest = std::min(shortest, model.Lines.Count());
        longest = std::max(longest, model.Lines.Count());
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2], worst = times.back();
    std::printf("listing: %d lines after Compact, %d to %d lines while ticking\n", compacted, shortest, longest);
    std::printf("regeneration after a tick change: median %.2f ms, worst %.2f ms of %d (goal <= 50 ms: %s)\n", median,
                worst, kRegenerations, worst <= 50 ? "met" : "missed");
    // The rules file and each setup folder's two files: otherwise the fair
    // walk missed files and its time says nothing.
    if (filesRead != 1 + 2 * setupFolders) {
        std::fprintf(stderr, "the reading walk read %ld files, not %ld\n", filesRead, 1 + 2 * setupFolders);
        return 1;
    }
    return reporter.count == 0 ? 0 : 1;
}
