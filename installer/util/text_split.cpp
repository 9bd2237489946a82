#include "text_split.h"

#include "sysutils.h"

TStringList SplitString(const std::string& text, const std::string& delimiter) {
    TStringList pieces;
    if (delimiter.empty()) {
        pieces.Add(text);
        return pieces;
    }
    size_t start = 0;
    for (size_t p; (p = text.find(delimiter, start)) != std::string::npos; start = p + delimiter.size())
        pieces.Add(Trim(text.substr(start, p - start)));
    pieces.Add(text.substr(start));
    return pieces;
}

std::string RightFrom(const std::string& text, int position) {
    if (position < 1 || static_cast<size_t>(position) > text.size()) return std::string();
    return text.substr(static_cast<size_t>(position) - 1);
}
