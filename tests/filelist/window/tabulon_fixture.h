// A test's own current folder and support CD for runs of the real
// Tabulon.exe, with the file list that the CD's compacted listing gives.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cd_fixture.h"
#include "tabulon_window.h"

namespace testing_support {

// The default rules file as the program embeds it.
extern const char* const kDefaultRules;
// The support text the tests put in the current folder.
extern const char* const kSupportText;

class TabulonTest : public ::testing::Test {
protected:
    // The CD of the expected listing below:
    //   Drivers         described by its own [FileList] "CurrentDir"
    //     Audio         title, version and Windows tags: a composed description
    //       Sub         nothing to say: compacted away
    //       Win         described by its own "CurrentDir"
    //     Lan           compacted away
    //   Utils\Tools\Deep  compacted away
    //   Bin             English.ini with the board's name; compacted away
    //   TECHSUPP.TXT    the support text's entry (a [Constant] rule)
    static void MakeCd(const FixtureCD& cd);
    // The listing of that CD with Indent 25 and Group depth 2.
    static std::vector<std::string> Listing();
    static std::vector<std::string> TitleBlock();
    // The whole FILELIST.TXT of that CD, dated today.
    static std::string FileList();

    // Both default files in the current folder, as a user keeps them.
    void WriteDefaultFiles() const;
    std::unique_ptr<Tabulon> Start() const { return std::make_unique<Tabulon>(work.Path()); }
    // Started, and shown on the CD in the "Preview" mode.
    std::unique_ptr<Tabulon> Preview();

    TempDir work;
    FixtureCD cd;
};

// `count` blanks.
std::string Blanks(size_t count);

}  // namespace testing_support
