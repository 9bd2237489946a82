// Writing a whole buffer to an open file.
#pragma once

#include <windows.h>

#include <cstddef>

// Writes all `size` bytes, in as many WriteFile calls as it takes (one call
// moves at most a DWORD's worth); false as soon as a call fails or writes
// nothing, with the system's error left for GetLastError.
bool WriteFileAll(HANDLE file, const void* data, std::size_t size);
