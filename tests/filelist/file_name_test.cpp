#include "file_name.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The comparison of Windows Vista and later, which the name comparison stands
// in for on XP; Wine has it whatever Windows it plays.
using CompareOrdinal = int(WINAPI*)(const wchar_t*, int, const wchar_t*, int, BOOL);

CompareOrdinal VistaComparison() {
    return reinterpret_cast<CompareOrdinal>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "CompareStringOrdinal")));
}

bool SameByVista(CompareOrdinal compare, const std::wstring& a, const std::wstring& b) {
    return compare(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

}  // namespace

TEST(SameFileName, MatchesNamesAsTheFileSystemDoes) {
    const struct {
        const wchar_t* name;
        const wchar_t* wanted;
        bool same;
    } cases[] = {
        {L"TavoSetup.ini", L"TavoSetup.ini", true},
        {L"TAVOSETUP.INI", L"TavoSetup.ini", true},
        {L"tavosetup.ini", L"TavoSetup.ini", true},
        {L"TavoSetup.ini ", L"TavoSetup.ini", false},
        {L"TavoSetup.in", L"TavoSetup.ini", false},
        {L"TavoSetup.inı", L"TavoSetup.ini", false},  // the dotless i is a letter of its own
        {L"English.İni", L"English.ini", false},
        {L"ÉCOLE.INI", L"école.ini", true},
        {L"ΣΟΦΊΑ", L"σοφία", true},
        {L"ДРАЙВЕР", L"драйвер", true},
        {L"ＡＢＣ", L"ａｂｃ", true},
        {L"STRASSE", L"straße", false},
        {L"", L"", true},
        {L"", L"a", false},
    };
    const CompareOrdinal vista = VistaComparison();
    ASSERT_NE(vista, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        EXPECT_EQ(SameFileName(c.name, c.wanted), c.same);
        EXPECT_EQ(SameByVista(vista, c.name, c.wanted), c.same);
    }
}

// Both comparisons go code unit by code unit, so they agree on every name
// when they sort the code units into the same classes of equal ones. Sorted
// by either comparison's order, that one's classes lie together: in both
// orders, each two neighbours must match by both or by neither.
TEST(SameFileName, AgreesWithTheVistaComparisonOnEveryCodeUnit) {
    const CompareOrdinal vista = VistaComparison();
    ASSERT_NE(vista, nullptr);
    std::vector<std::wstring> units;
    for (wchar_t c = 1; c != 0; ++c) units.push_back(std::wstring(1, c));
    const auto byVista = [&](const std::wstring& a, const std::wstring& b) {
        return vista(a.c_str(), 1, b.c_str(), 1, TRUE) == CSTR_LESS_THAN;
    };
    const auto upper = [](const std::wstring& unit) {
        wchar_t mapped = 0;
        LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, unit.c_str(), 1, &mapped, 1);
        return mapped;
    };
    const auto byUpperCase = [&](const std::wstring& a, const std::wstring& b) { return upper(a) < upper(b); };
    int disagreements = 0;
    for (const auto& order : {std::function<bool(const std::wstring&, const std::wstring&)>(byVista),
                              std::function<bool(const std::wstring&, const std::wstring&)>(byUpperCase)}) {
        std::stable_sort(units.begin(), units.end(), order);
        for (size_t i = 1; i < units.size(); ++i) {
            const bool same = SameByVista(vista, units[i - 1], units[i]);
            if (SameFileName(units[i - 1].c_str(), units[i].c_str()) != same && ++disagreements <= 10)
                ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(units[i - 1][0]) << " and U+"
                              << static_cast<unsigned>(units[i][0]) << (same ? " match" : " differ")
                              << " by the Vista comparison only";
        }
    }
    EXPECT_EQ(disagreements, 0);
}
