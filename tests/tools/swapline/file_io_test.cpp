#include <windows.h>

#include <gtest/gtest.h>

#include "file_io.h"
#include "handles.h"
#include "support/test_support.h"

using testing_support::TempDir;
using testing_support::WriteFileBytes;

TEST(FileIo, FailedReadAndWriteAreReported) {
    TempDir dir;
    const std::string path = dir / "f.bin";
    WriteFileBytes(path, "data");
    char buffer[16];
    std::size_t got = 0;
    {
        THandle writeOnly(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(writeOnly);
        SwapIo io;
        FileSource source(io, writeOnly.Get());
        EXPECT_FALSE(source.Read(buffer, sizeof buffer, got));
        EXPECT_TRUE(writeOnly.Close());
    }
    THandle readOnly(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(readOnly);
    SwapIo io;
    FileSink sink(io, readOnly.Get());
    EXPECT_FALSE(sink.Write("x", 1));
    FileSource source(io, readOnly.Get());
    ASSERT_TRUE(source.Read(buffer, sizeof buffer, got));
    EXPECT_EQ(std::string(buffer, got), "data");
}
