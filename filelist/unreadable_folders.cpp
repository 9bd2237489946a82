/*
 * Builds one text from a fixed introduction, the first folders on lines of their own and a count
 * of those left over.
 */
#include "unreadable_folders.h"

std::wstring UnreadableFoldersMessage(const std::vector<std::wstring>& folders) {
    if (folders.empty()) return L"";
    std::wstring text =
        L"These folders could not be read: their paths are too long, or their names have characters that the "
        L"system code page cannot hold. The file list lacks them or what they hold.\n";
    for (size_t i = 0; i < folders.size() && i < kNamedUnreadableFolders; ++i) text += L"\n" + folders[i];
    // With 13 folders ten are named and "... and 3 more." follows; with exactly ten there is no
    // such line.
    if (folders.size() > kNamedUnreadableFolders)
        text += L"\n\n... and " + std::to_wstring(folders.size() - kNamedUnreadableFolders) + L" more.";
    return text;
}
