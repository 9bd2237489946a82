// The fonts the programs ask for by their Windows names come out with the
// pitch they have on Windows: the test machine's Wine prefix replaces the
// names it has no font for (Tabulon's listing lines up its columns only in a
// fixed-pitch "Fixedsys").
#include <gtest/gtest.h>

#include "forms/font.h"
#include "gdi.h"

TEST(FontPitch, TheWindowsNamesTheProgramsAskForKeepTheirPitch) {
    struct Case {
        const char* name;
        bool fixed;
    };
    const Case cases[] = {
        {"Fixedsys", true},
        {"MS Sans Serif", false},
        {"Microsoft Sans Serif", false},
        {"Arial", false},
    };
    TMemoryDC dc;
    ASSERT_TRUE(dc.IsValid());
    for (const Case& c : cases) {
        TFont font;
        font.SetName(c.name);
        font.SetHeight(-16);
        ASSERT_NE(font.Handle(), nullptr) << c.name;
        TSelectObject selected(dc.Get(), font.Handle());
        TEXTMETRICA metrics{};
        ASSERT_TRUE(GetTextMetricsA(dc.Get(), &metrics)) << c.name;
        // The bit, despite its name, marks a variable pitch.
        EXPECT_EQ((metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0, c.fixed) << c.name;
        SIZE narrow{}, wide{};
        GetTextExtentPoint32A(dc.Get(), "iiiiiiii", 8, &narrow);
        GetTextExtentPoint32A(dc.Get(), "WWWWWWWW", 8, &wide);
        EXPECT_EQ(narrow.cx == wide.cx, c.fixed) << c.name << ": " << narrow.cx << " against " << wide.cx;
    }
}
