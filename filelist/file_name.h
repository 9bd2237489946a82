// File names compared as the file system compares them: code unit by code
// unit after the system's own upper-casing, which is the same in every locale
// (no linguistic rules: "i" and "I" match in Turkish too). Nothing fails.
#pragma once

bool SameFileName(const wchar_t* name, const wchar_t* wanted);
