/*
 * Checks which ini files describe a folder and what is taken from them into a record. The tests
 * write small ini files into the fixture's Audio folder, then ask FindSetupIni for the path of the
 * setup file or let ReadFolderDescription fill a fresh record. Version and Windows flags come from
 * the setup file, the title from English.ini in the folder itself. Without a setup path, or with a
 * description already present, the record stays as it was.
 */
#include "descr_sources.h"

#include <gtest/gtest.h>

#include "cd_fixture.h"

using namespace testing_support;

namespace {

class DescriptionSources : public ::testing::Test {
protected:
    FixtureCD cd;
    // Built from cd, so it must stay declared after it.
    const std::string folder = cd.Path("Audio");
};

TEST_F(DescriptionSources, InstallTypeZeroMakesTheFolderDescribeItself) {
    // The InstallPath entry has a comma and would name sub\Drv.ini, but InstallType 0 takes
    // precedence. The blanks around the equals sign do not matter.
    cd.File("Audio\\TavoSetup.ini", CRLF({"[Root]", "InstallType = 0", "[InstallPath]", "1=Setup\\Drv, sub\\Drv.ini"}));
    EXPECT_EQ(FindSetupIni(folder), folder + "\\TavoSetup.ini");
}

TEST_F(DescriptionSources, OtherwiseTheFirstEntryWithACommaNamesTheSetupFile) {
    struct Case {
        std::vector<std::string> ini;
        std::string setupIni;
    };
    // The part after the comma is trimmed and appended to the folder: "x,  two.ini" with a
    // trailing blank and tab gives folder\two.ini. InstallType is compared as text, so 00 is not
    // 0. None of the named setup files exists here, which shows that the path is returned without
    // a check.
    const Case cases[] = {
        {{"[InstallPath]", "1=Setup\\Drv, sub\\Drv.ini"}, folder + "\\sub\\Drv.ini"},
        {{"[Root]", "InstallType=1", "[InstallPath]", "1=Setup\\Drv, sub\\Drv.ini"}, folder + "\\sub\\Drv.ini"},
        {{"[Root]", "InstallType=00", "[InstallPath]", "a=plain", "b=x,  two.ini \t", "c=y,three.ini"},
         folder + "\\two.ini"},
        // An entry without a value is left out, even when its key has a comma.
        {{"[InstallPath]", "k,ey=", "k2=v,named.ini"}, folder + "\\named.ini"},
        // A key given twice counts once, with its first value.
        {{"[InstallPath]", "1=first", "1=second,no.ini", "2=z,yes.ini"}, folder + "\\yes.ini"},
        {{"[InstallPath]", "1=Setup\\Drv", "2=Other"}, ""},
        {{"[Root]", "InstallType=1"}, ""},
    };
    for (const Case& c : cases) {
        // The file is overwritten in each round, so no entry of an earlier case remains.
        cd.File("Audio\\TavoSetup.ini", CRLF(c.ini));
        EXPECT_EQ(FindSetupIni(folder), c.setupIni) << c.ini.back();
    }
}

TEST_F(DescriptionSources, NoSetupFileNoSetupIni) {
    cd.Folder("Audio");
    EXPECT_EQ(FindSetupIni(folder), "");
    // A missing folder gives the same empty answer as one without TavoSetup.ini.
    EXPECT_EQ(FindSetupIni(cd.Path("Missing")), "");
}

TEST_F(DescriptionSources, FolderDescriptionComesFromTheSetupAndLanguageFiles) {
    // A tag counts by its key alone: an empty value is enough, upper and lower case are equal, and
    // an unknown tag is ignored.
    cd.File("Audio\\TavoSetup.ini", CRLF({"[Root]", "InstallType=1", "[InstallPath]", "1=Setup, sub\\Drv.ini"}))
        .File("Audio\\sub\\Drv.ini", CRLF({"[DorvaneInfo]", "Version = 1.2 ", "[OS_Language_Tag]", "wnt_5.1p=anything",
                                           "WNT_5.1H=", "NOT_A_TAG=1", "WIN_4.00="}))
        .File("Audio\\English.ini", CRLF({"[Default]", "Title=Onboard \xC4udio"}))
        // The language file beside the setup file is not the one read.
        .File("Audio\\sub\\English.ini", CRLF({"[Default]", "Title=Wrong"}));
    DescrStruct record;
    ReadFolderDescription(&record, folder);
    EXPECT_EQ(record.Title, "Onboard \xC4udio");
    EXPECT_EQ(record.Version, "1.2");
    // The three known tags set these three flags and no others.
    for (int i = 0; i < kOSTagCount; ++i) EXPECT_EQ(record.OSFlags[i], i == 5 || i == 6 || i == 13) << i;
    // Flags 5 and 6 together give the plain family name; flag 13 adds nothing to the list.
    EXPECT_EQ(GetOSList(&record), "XP");
}

TEST_F(DescriptionSources, NamedSetupFileMissingStillReadsTheTitle) {
    // sub\Drv.ini is named but never written. The path alone is enough for the title to be read,
    // while the version stays empty.
    cd.File("Audio\\TavoSetup.ini", CRLF({"[InstallPath]", "1=Setup, sub\\Drv.ini"}))
        .File("Audio\\English.ini", CRLF({"[Default]", "Title=Audio"}));
    DescrStruct record;
    ReadFolderDescription(&record, folder);
    EXPECT_EQ(record.Title, "Audio");
    EXPECT_EQ(record.Version, "");
}

TEST_F(DescriptionSources, WithoutSetupIniNothingIsReadNotEvenTheTitle) {
    // An entry without a comma gives no setup path, so reading ends before English.ini.
    cd.File("Audio\\TavoSetup.ini", CRLF({"[InstallPath]", "1=no comma"}))
        .File("Audio\\English.ini", CRLF({"[Default]", "Title=Audio"}));
    DescrStruct record;
    ReadFolderDescription(&record, folder);
    EXPECT_EQ(record.Title, "");
}

TEST_F(DescriptionSources, RecordWithADescriptionIsNotRead) {
    cd.File("Audio\\TavoSetup.ini", CRLF({"[Root]", "InstallType=0", "[DorvaneInfo]", "Version=3", "[OS_Language_Tag]",
                                          "WNT_5.2="}))
        .File("Audio\\English.ini", CRLF({"[Default]", "Title=Audio"}));
    DescrStruct record;
    // Any text here has to keep both files from being read, although they hold a title, a version
    // and a tag.
    record.Description = "from a rule";
    ReadFolderDescription(&record, folder);
    EXPECT_EQ(record.Title, "");
    EXPECT_EQ(record.Version, "");
    // WNT_5.2 is the tag of flag 4, as the next test shows.
    EXPECT_FALSE(record.OSFlags[4]);
}

TEST_F(DescriptionSources, FlagsAreOnlyEverSet) {
    cd.File("a.ini", CRLF({"[OS_Language_Tag]", "WNT_5.2="})).File("b.ini", CRLF({"[OS_Language_Tag]", "WNT_5.0="}));
    DescrStruct record;
    // none.ini does not exist, so only the tags of the first file take effect.
    ReadDescrSources(&record, cd.Path("a.ini"), cd.Path("none.ini"));
    // b.ini lacks WNT_5.2, and the flag set by a.ini must survive the second read.
    ReadDescrSources(&record, cd.Path("b.ini"), cd.Path("none.ini"));
    EXPECT_TRUE(record.OSFlags[4]);
    EXPECT_TRUE(record.OSFlags[7]);
}

}  // namespace
