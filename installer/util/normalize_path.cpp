#include "normalize_path.h"

namespace {

// The first "\.." that is a whole step: followed by "\" or the end. A name that
// merely begins with two dots ("..foo") is no step up.
size_t FindParentStep(const std::string& path) {
    for (size_t p = path.find("\\.."); p != std::string::npos; p = path.find("\\..", p + 1))
        if (p + 3 == path.size() || path[p + 3] == '\\') return p;
    return std::string::npos;
}

}  // namespace

std::string NormalizePath(const std::string& path) {
    std::string result = path;
    for (size_t p; (p = result.find("\\.\\")) != std::string::npos;) result.replace(p, 3, "\\");
    if (result.size() >= 2 && result.compare(result.size() - 2, 2, "\\.") == 0) result.erase(result.size() - 2);
    for (size_t p; (p = FindParentStep(result)) != std::string::npos;) {
        size_t parent = p == 0 ? std::string::npos : result.rfind('\\', p - 1);
        if (parent == std::string::npos) return std::string();
        result.erase(parent, p + 3 - parent);
    }
    return result;
}
