// The fonts the programs ask for by their Windows names come out as they do on
// Windows: the test machine's Wine prefix holds Wine's own bitmap fonts for the
// bitmap names and replaces the other names by fonts of the same pitch
// (Tabulon's listing lines up its columns only in a fixed-pitch "Fixedsys").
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

TEST(FontPitch, TheBitmapNamesAreBitmapFontsOfThatName) {
    TMemoryDC dc;
    ASSERT_TRUE(dc.IsValid());
    for (const char* name : {"Fixedsys", "MS Sans Serif"}) {
        TFont font;
        font.SetName(name);
        font.SetHeight(-16);
        ASSERT_NE(font.Handle(), nullptr) << name;
        TSelectObject selected(dc.Get(), font.Handle());
        char face[LF_FACESIZE] = {};
        GetTextFaceA(dc.Get(), LF_FACESIZE, face);
        EXPECT_STREQ(face, name);
        TEXTMETRICA metrics{};
        ASSERT_TRUE(GetTextMetricsA(dc.Get(), &metrics)) << name;
        EXPECT_EQ(metrics.tmPitchAndFamily & (TMPF_TRUETYPE | TMPF_VECTOR), 0) << name;
    }
}
