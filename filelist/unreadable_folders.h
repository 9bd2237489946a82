// The message that tells the user which folders an analysis could not read
// (DirStructure::UnreadableFolders). Nothing here fails.
#pragma once

#include <string>
#include <vector>

// The message names this many folders and counts the rest.
constexpr size_t kNamedUnreadableFolders = 10;

// The message for these folders, in UTF-16 so that it names each folder as
// it is called; "" when there are none.
std::wstring UnreadableFoldersMessage(const std::vector<std::wstring>& folders);
