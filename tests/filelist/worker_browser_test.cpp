// The analysis worker and the folder browser's path conversion, over the real
// thread and shell APIs (no window is shown).
#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyze_scd.h"
#include "folder_browser.h"
#include "forms/user_handles.h"
#include "support/test_support.h"

using testing_support::TempDir;
using testing_support::WriteFileBytes;

namespace {

// Strips a single trailing backslash, so "C:\t\" gives "C:\t"; the empty check is needed because
// back() on an empty string is undefined.
std::string WithoutBackslash(std::string path) {
    if (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

}  // namespace

TEST(AnalysisWorker, BuildsAModelOfItsOwnThatTheCallerTakesOnceTheThreadHasEnded) {
    TempDir dir;
    CreateDirectoryA((dir / "Drivers").c_str(), nullptr);
    CreateDirectoryA((dir / "Drivers\\Audio").c_str(), nullptr);
    WriteFileBytes(dir / "Drivers\\TavoSetup.ini", "[FileList]\r\nCurrentDir=All drivers\r\n");
    const std::string root = WithoutBackslash(dir.Path());

    // With false as the first argument the worker runs without a call to Start, unlike the
    // suspended one in the next test. The handle is signalled when the thread ends, so the model
    // is not asked for before that.
    TAnalyzeSCD worker(false, root, dir / "no rules.ini");
    ASSERT_EQ(WaitForSingleObject(worker.Handle(), 10000), WAIT_OBJECT_0);
    EXPECT_TRUE(worker.Finished());
    EXPECT_EQ(worker.Error(), "");
    // Ownership moves to this pointer. The nodes that FindNode returns below belong to the model
    // and are valid only while it lives.
    std::unique_ptr<DirStructure> model = worker.TakeResult();
    ASSERT_TRUE(model && model->RootDir);
    EXPECT_EQ(model->RootDir->FullPath, root);
    const DirNode* drivers = model->FindNode(root + "\\Drivers");
    ASSERT_NE(drivers, nullptr);
    ASSERT_TRUE(drivers->Data);
    EXPECT_EQ(drivers->Data->Description, "All drivers");
    EXPECT_NE(model->FindNode(root + "\\Drivers\\Audio"), nullptr);
    EXPECT_EQ(worker.TakeResult(), nullptr) << "the model is handed over once";
}

TEST(AnalysisWorker, MadeSuspendedRunsOnlyWhenStarted) {
    TempDir dir;
    TAnalyzeSCD worker(true, WithoutBackslash(dir.Path()), dir / "no rules.ini");
    EXPECT_EQ(WaitForSingleObject(worker.Handle(), 100), static_cast<DWORD>(WAIT_TIMEOUT));
    worker.Start();
    worker.WaitFor();
    EXPECT_TRUE(worker.TakeResult());
}

TEST(FolderBrowserPaths, AFolderBecomesAnItemListOfThatFolderAndGarbageNone) {
    // S_FALSE, meaning COM was already initialised on this thread, also passes and must equally be
    // balanced by the CoUninitialize at the end.
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    TempDir dir;
    const std::string folder = WithoutBackslash(dir.Path());
    {
        // The enclosing block ends the life of this list before COM is uninitialised.
        TItemIdList list(PathToPIDL(folder));
        ASSERT_TRUE(list);
        char path[MAX_PATH] = "";
        EXPECT_TRUE(SHGetPathFromIDListA(list.Get(), path));
        // Compared without regard to case, since Windows paths may come back in a different case
        // than they were given.
        EXPECT_STRCASEEQ(path, folder.c_str());
    }

    // One path names a folder that does not exist, the other is a 400 character name, longer than
    // MAX_PATH (260).
    const std::vector<std::string> unparsable = {"Q:\\no\\such\\folder\\here", std::string(400, 'x')};
    for (const std::string& bad : unparsable)
        EXPECT_EQ(PathToPIDL(bad), nullptr) << bad.substr(0, 30);
    CoUninitialize();
}
