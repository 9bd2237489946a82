#pragma once

#include <string>

// Replaces the file target by the complete file copy with a rename over it
// (one volume, so that the target holds either its old or its new content,
// never part of one). The target's read-only attribute is cleared first, as
// the rename needs. False when the rename fails; the target then keeps its
// content and its attributes, and the copy is left where it is.
bool ReplaceByCopy(const std::string& copy, const std::string& target);
