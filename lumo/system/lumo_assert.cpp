#include "lumo_assert.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace lumo {

namespace {

// __FILE__ may carry the build's folder; the report names the unit only.
const char* UnitName(const char* file) {
    const char* name = file;
    for (const char* p = file; *p; ++p)
        if (*p == '\\' || *p == '/') name = p + 1;
    return name;
}

// A program of the windows subsystem has no console to write to.
bool IsWindowedProgram() {
    auto* base = reinterpret_cast<const unsigned char*>(GetModuleHandleA(nullptr));
    auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    return nt->OptionalHeader.Subsystem == IMAGE_SUBSYSTEM_WINDOWS_GUI;
}

}  // namespace

void AssertionFailed(const char* condition, const char* file, int line) {
    const std::string report = std::string("Assertion failed: ") + condition + ", file " + UnitName(file) + ", line " +
                               std::to_string(line);
    if (IsWindowedProgram()) {
        MessageBoxA(nullptr, report.c_str(), "Assertion failed", MB_OK | MB_ICONERROR | MB_TASKMODAL);
    } else {
        std::fprintf(stderr, "%s\n", report.c_str());
        std::fflush(stderr);
    }
    std::abort();
}

}  // namespace lumo
