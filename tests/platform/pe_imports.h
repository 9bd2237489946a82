// What a 32-bit Windows program needs of the system, read from its file: the
// functions of its import table, by DLL, and the Windows version its header
// asks for. Throws std::runtime_error, naming the program, when the file is no
// such program or its tables point outside it.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace testing_support {

struct PeImport {
    std::string dll;       // lower case, without ".dll"
    std::string function;  // "#n" for an import by ordinal
};

struct PeImage {
    std::vector<PeImport> imports;
    unsigned subsystemMajor = 0;
    unsigned subsystemMinor = 0;
};

PeImage ReadPeImage(const std::string& path);

// The exports of one Windows version: lines "dll function", dll in lower case
// without ".dll". Throws std::runtime_error when the file cannot be read.
std::set<std::string> ReadExportList(const std::string& path);

// The imports that `exports` lacks, each as "dll function", in table order.
std::vector<std::string> MissingImports(const PeImage& image, const std::set<std::string>& exports);

}  // namespace testing_support
