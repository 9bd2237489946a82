// A read, a write or a close that fails part-way, as on a failing disk: the
// swap reports it, removes its copy and leaves the file as it was.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "file_io.h"
#include "support/test_support.h"
#include "swapline_command.h"

using testing_support::PathExists;
using testing_support::ReadFileBytes;
using testing_support::TempDir;
using testing_support::WriteFileBytes;

namespace {

enum class Fault { None, SecondRead, SecondWrite, InputClose, CopyClose };

// The real I/O with one fault planted. Each read and write is of a whole
// chunk, so that the second one comes after part of the copy is written.
class FaultyIo : public SwapIo {
public:
    explicit FaultyIo(Fault fault) : m_fault(fault) {}

    bool Read(HANDLE file, char* buffer, std::size_t size, std::size_t& got) override {
        m_input = file;
        if (m_fault == Fault::SecondRead && ++m_reads == 2) return false;
        return SwapIo::Read(file, buffer, size, got);
    }
    bool Write(HANDLE file, const char* data, std::size_t size) override {
        if (m_fault == Fault::SecondWrite && ++m_writes == 2) return false;
        return SwapIo::Write(file, data, size);
    }
    bool Close(THandle& file) override {
        const bool isInput = file.Get() == m_input;
        const bool closed = SwapIo::Close(file);
        if (m_fault == (isInput ? Fault::InputClose : Fault::CopyClose)) return false;
        return closed;
    }

private:
    Fault m_fault;
    HANDLE m_input = nullptr;
    int m_reads = 0;
    int m_writes = 0;
};

struct Outcome {
    int exitCode;
    std::string printed;
};

Outcome Swapline(const std::string& file, const char* search, const char* replacement, SwapIo& io,
             const TempDir& dir) {
    std::string program = "swapline.exe", path = file;
    std::vector<char*> argv = {&program[0], &path[0], const_cast<char*>(search), const_cast<char*>(replacement)};
    const std::string outPath = dir / "printed.txt";
    std::FILE* out = std::fopen(outPath.c_str(), "wb");
    const int exitCode = RunSwapline(static_cast<int>(argv.size()), argv.data(), out, io);
    std::fclose(out);
    return {exitCode, ReadFileBytes(outPath)};
}

}  // namespace

TEST(SwapFailure, LeavesTheFileAsItWasRemovesTheCopyAndSaysWhatFailed) {
    const struct {
        const char* what;
        Fault fault;
        const char* message;  // after the header; nullptr: the file is edited
    } cases[] = {
        {"no fault", Fault::None, nullptr},
        {"second read", Fault::SecondRead, "Can not read the file "},
        {"second write", Fault::SecondWrite, "Can not write the temporary file"},
        {"closing the file", Fault::InputClose, "Can not read the file "},
        {"closing the copy", Fault::CopyClose, "Can not write the temporary file"},
    };
    // Longer than one chunk of the pass, with matches in both.
    std::string text;
    while (text.size() < 5 * 1048576) text += "Version=R1.88 and more text to fill the line\r\n";
    std::string edited = text;
    for (size_t at = 0; (at = edited.find("R1.88", at)) != std::string::npos; at += 5) edited.replace(at, 5, "R1.89");

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string file = dir / "TavoSetup.ini";
        WriteFileBytes(file, text);
        ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY));
        FaultyIo io(c.fault);

        const Outcome run = Swapline(file, "R1.88", "R1.89", io, dir);
        const std::string header = "R1.88 \n******************\n R1.89";
        EXPECT_FALSE(PathExists(dir / "swapline.tmp"));
        if (!c.message) {
            EXPECT_EQ(run.exitCode, 0);
            EXPECT_EQ(run.printed, header);
            EXPECT_TRUE(ReadFileBytes(file) == edited);
            continue;
        }
        EXPECT_EQ(run.exitCode, 1);
        const std::string message = c.message;
        EXPECT_EQ(run.printed, header + message + (message.back() == ' ' ? file : ""));
        EXPECT_TRUE(ReadFileBytes(file) == text) << "the file changed";
        EXPECT_TRUE(GetFileAttributesA(file.c_str()) & FILE_ATTRIBUTE_READONLY);
    }
}
