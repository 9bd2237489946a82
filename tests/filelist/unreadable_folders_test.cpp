#include "unreadable_folders.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::wstring> Folders(size_t count) {
    std::vector<std::wstring> folders;
    for (size_t i = 0; i < count; ++i) folders.push_back(L"C:\\CD\\\u4E2D" + std::to_wstring(i));
    return folders;
}

TEST(UnreadableFoldersMessage, NamesTheFirstTenAndCountsTheRest) {
    const std::wstring intro =
        L"These folders could not be read: their paths are too long, or their names have characters that the "
        L"system code page cannot hold. The file list lacks them or what they hold.\n";
    std::wstring ten = intro;
    for (const std::wstring& folder : Folders(10)) ten += L"\n" + folder;
    struct Case {
        size_t count;
        std::wstring message;
    } const cases[] = {
        {0, L""},
        {1, intro + L"\nC:\\CD\\\u4E2D" L"0"},
        {10, ten},
        {11, ten + L"\n\n... and 1 more."},
        {25, ten + L"\n\n... and 15 more."},
    };
    for (const Case& c : cases) EXPECT_EQ(UnreadableFoldersMessage(Folders(c.count)), c.message) << c.count;
}

}  // namespace
