#include "lumo_assert.h"

#include <cstdio>
#include <cstdlib>

namespace lumo {

namespace {

// __FILE__ may carry the build's folder; the report names the unit only.
const char* UnitName(const char* file) {
    const char* name = file;
    for (const char* p = file; *p; ++p)
        if (*p == '\\' || *p == '/') name = p + 1;
    return name;
}

}  // namespace

void AssertionFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", condition, UnitName(file), line);
    std::fflush(stderr);
    std::abort();
}

}  // namespace lumo
