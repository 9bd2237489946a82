#include "tabulon_fixture.h"

#include <stdexcept>

#include "default_rules_text.h"

namespace testing_support {

const char* const kDefaultRules = kDefaultRulesText;

const char* const kSupportText = "Call us\r\nMail us\r\n";

std::string Blanks(size_t count) { return std::string(count, ' '); }

void TabulonTest::MakeCd(const FixtureCD& cd) {
    cd.File("Drivers\\TavoSetup.ini", "[FileList]\r\nCurrentDir=All drivers\r\n");
    cd.File("Drivers\\Audio\\TavoSetup.ini",
            "[Root]\r\nInstallType=0\r\n[DorvaneInfo]\r\nVersion=1.2\r\n"
            "[OS_Language_Tag]\r\nWNT_5.1P=1\r\nWNT_5.1H=1\r\n");
    cd.File("Drivers\\Audio\\English.ini", "[Default]\r\nTitle=Audio\r\n");
    cd.Folder("Drivers\\Audio\\Sub");
    cd.File("Drivers\\Audio\\Win\\TavoSetup.ini", "[FileList]\r\nCurrentDir=For Windows\r\n");
    cd.Folder("Drivers\\Lan");
    cd.Folder("Utils\\Tools\\Deep");
    cd.File("Bin\\English.ini", "[Default]\r\n<%1>=Z99\r\n");
    cd.File("TECHSUPP.TXT", "support");
}

std::vector<std::string> TabulonTest::TitleBlock() {
    const std::string title = "File list for the included support software forZ99motherboard";
    return {title, std::string(title.size(), '='), "File Name" + Blanks(16) + "Description",
            std::string(title.size(), '-')};
}

std::vector<std::string> TabulonTest::Listing() {
    return {
        "-Drivers" + Blanks(17) + "All drivers",
        "  -Audio" + Blanks(17) + "Audio V1.2 for Windows XP",
        "    -Win" + Blanks(17) + "For Windows",
        "",
        "",
        "-TECHSUPP.TXT" + Blanks(12) + "Call us",
        Blanks(25) + "Mail us",
        "",
        "",
    };
}

std::string TabulonTest::FileList() {
    std::vector<std::string> lines = TitleBlock();
    for (const std::string& line : Listing()) lines.push_back(line);
    lines.push_back("-FILELIST.TXT" + Blanks(12) + "The file you are now reading.");
    std::vector<std::string> date = TodaysDate();
    lines.push_back(Blanks(25) + date[0] + "/" + date[1] + "/" + date[2]);
    return CRLF(lines);
}

void TabulonTest::WriteDefaultFiles() const {
    WriteFileBytes(work / "FileList_Exp.ini", kDefaultRules);
    WriteFileBytes(work / "TECHSUPP.ini", kSupportText);
}

std::unique_ptr<Tabulon> TabulonTest::Preview() {
    MakeCd(cd);
    WriteDefaultFiles();
    std::unique_ptr<Tabulon> program = Start();
    program->Preview(cd.Root());
    return program;
}

}  // namespace testing_support
