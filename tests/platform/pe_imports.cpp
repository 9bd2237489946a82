#include "pe_imports.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/test_support.h"

namespace testing_support {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The file's bytes, read only within their bounds.
class PeFile {
public:
    PeFile(const std::string& path) : m_path(path), m_bytes(ReadFileBytes(path)) {}

    template <typename T>
    T At(size_t offset) const {
        if (offset > m_bytes.size() || m_bytes.size() - offset < sizeof(T)) Fail("a table lies outside the file");
        T value;
        std::memcpy(&value, m_bytes.data() + offset, sizeof value);
        return value;
    }

    // A NUL-terminated name at `offset`.
    std::string NameAt(size_t offset) const {
        if (offset >= m_bytes.size()) Fail("a name lies outside the file");
        const char* begin = m_bytes.data() + offset;
        const char* end = std::find(begin, m_bytes.data() + m_bytes.size(), '\0');
        if (end == m_bytes.data() + m_bytes.size()) Fail("a name runs to the end of the file");
        return std::string(begin, end);
    }

    [[noreturn]] void Fail(const std::string& why) const { throw std::runtime_error(m_path + ": " + why); }

private:
    std::string m_path;
    std::string m_bytes;
};

// Maps addresses of the loaded image to offsets in the file.
class Sections {
public:
    Sections(const PeFile& file, size_t first, unsigned count) : m_file(file) {
        for (unsigned i = 0; i < count; ++i)
            m_headers.push_back(file.At<IMAGE_SECTION_HEADER>(first + i * sizeof(IMAGE_SECTION_HEADER)));
    }

    size_t Offset(DWORD rva) const {
        for (const IMAGE_SECTION_HEADER& s : m_headers) {
            const DWORD size = std::max(s.Misc.VirtualSize, s.SizeOfRawData);
            if (rva >= s.VirtualAddress && rva - s.VirtualAddress < size)
                return static_cast<size_t>(s.PointerToRawData) + (rva - s.VirtualAddress);
        }
        m_file.Fail("an address lies in no section");
    }

private:
    const PeFile& m_file;
    std::vector<IMAGE_SECTION_HEADER> m_headers;
};

}  // namespace

PeImage ReadPeImage(const std::string& path) {
    const PeFile file(path);
    const auto dos = file.At<IMAGE_DOS_HEADER>(0);
    if (dos.e_magic != IMAGE_DOS_SIGNATURE) file.Fail("no program");
    const size_t ntAt = static_cast<size_t>(dos.e_lfanew);
    const auto nt = file.At<IMAGE_NT_HEADERS32>(ntAt);
    if (nt.Signature != IMAGE_NT_SIGNATURE || nt.OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR32_MAGIC)
        file.Fail("no 32-bit Windows program");

    PeImage image;
    image.subsystemMajor = nt.OptionalHeader.MajorSubsystemVersion;
    image.subsystemMinor = nt.OptionalHeader.MinorSubsystemVersion;
    if (nt.OptionalHeader.NumberOfRvaAndSizes <= IMAGE_DIRECTORY_ENTRY_IMPORT) return image;
    const IMAGE_DATA_DIRECTORY table = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (table.VirtualAddress == 0) return image;

    const Sections sections(file, ntAt + offsetof(IMAGE_NT_HEADERS32, OptionalHeader) + nt.FileHeader.SizeOfOptionalHeader,
                            nt.FileHeader.NumberOfSections);
    for (size_t at = sections.Offset(table.VirtualAddress);; at += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        const auto dll = file.At<IMAGE_IMPORT_DESCRIPTOR>(at);
        if (dll.Name == 0 && dll.FirstThunk == 0) break;
        std::string name = Lower(file.NameAt(sections.Offset(dll.Name)));
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".dll") == 0) name.resize(name.size() - 4);
        // The names stay in the first list; the loader overwrites the second.
        const DWORD thunks = dll.OriginalFirstThunk ? dll.OriginalFirstThunk : dll.FirstThunk;
        for (size_t entry = sections.Offset(thunks);; entry += sizeof(DWORD)) {
            const DWORD thunk = file.At<DWORD>(entry);
            if (thunk == 0) break;
            if (thunk & IMAGE_ORDINAL_FLAG32)
                image.imports.push_back({name, "#" + std::to_string(IMAGE_ORDINAL32(thunk))});
            else
                image.imports.push_back({name, file.NameAt(sections.Offset(thunk) + sizeof(WORD))});
        }
    }
    return image;
}

std::set<std::string> ReadExportList(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::set<std::string> exports;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string dll, function;
        if (fields >> dll >> function) exports.insert(Lower(dll) + " " + function);
    }
    return exports;
}

std::vector<std::string> MissingImports(const PeImage& image, const std::set<std::string>& exports) {
    std::vector<std::string> missing;
    for (const PeImport& import : image.imports) {
        std::string pair = import.dll + " " + import.function;
        if (!exports.count(pair)) missing.push_back(std::move(pair));
    }
    return missing;
}

}  // namespace testing_support
