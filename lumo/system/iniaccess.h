// Access to Windows INI files through the private-profile functions. The
// platform reads and writes the file on every call; these classes manage the
// reply buffers, walk the NUL-separated lists the platform returns and stop
// the program when they are misused.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace lumo {

// What an enumerator of section names needs to open: the file.
struct FileMemo {
    std::string m_fileName;
};

// What an enumerator of one section's entries needs to open: file and section.
struct SectionMemo {
    std::string m_fileName;
    std::string m_section;
};

// One INI file, for reading single values and writing values and sections.
// Open never touches the file, so a missing file is no error.
class IniAccess {
public:
    IniAccess();
    explicit IniAccess(const char* file);
    ~IniAccess();
    IniAccess(const IniAccess&) = delete;
    IniAccess& operator=(const IniAccess&) = delete;

    bool Open(const char* file);
    void Close();
    // Makes the platform write out any copy of the file it keeps cached.
    void Flush();
    bool IsOpen() const;

    // With section or key null the platform replies with a list (of section
    // names or of keys); out then receives its first entry only.
    void GetString(const char* section, const char* key, const char* def, std::string& out);
    void GetInt(const char* section, const char* key, std::int32_t def, std::int32_t& out);
    // False when the platform refuses the write or did not store the value as
    // given (see WriteProfileValue of the class library).
    bool WriteString(const char* section, const char* key, const char* value);
    bool WriteInt(const char* section, const char* key, std::int32_t value);
    // data: key=value entries, each ended by a NUL, the list by a second NUL.
    bool WriteSection(const char* section, const char* data);
    bool ClearSection(const char* section);

    FileMemo GetFileMemo() const;
    SectionMemo GetSectionMemo(const char* section) const;

private:
    void AllocBuffer(std::uint32_t size);
    void FreeBuffer();

    std::string m_fileName;
    std::unique_ptr<char[]> m_buffer;
    std::uint32_t m_bufferSize;
};

// What both enumerators share: a snapshot of one NUL-separated list that the
// platform returned, walked entry by entry. The list ends with an empty entry.
class ListEnum {
public:
    ListEnum(const ListEnum&) = delete;
    ListEnum& operator=(const ListEnum&) = delete;

    void Close();
    bool IsOpen() const;
    bool IsDone() const;
    void Next();

protected:
    ListEnum();
    ~ListEnum();

    // Fills the buffer by read(buffer, size), which makes the platform call,
    // growing it from 512 bytes by doubling until the whole list fits.
    template <typename Read>
    void Fill(Read read);
    // The current entry, up to its NUL.
    std::string Entry() const;

private:
    void Alloc(std::uint32_t size);
    void Free();

    std::unique_ptr<char[]> m_base;
    const char* m_cur;
    const char* m_end;  // end of the allocated buffer, not of the reply
};

// The section names of one file, in file order, as they stood when opened.
class SecEnum : public ListEnum {
public:
    SecEnum();
    explicit SecEnum(const FileMemo& memo);
    ~SecEnum();

    bool Open(const char* file);
    SecEnum& Open(const FileMemo& memo);
    SecEnum& operator=(const FileMemo& memo) { return Open(memo); }
    std::string GetName() const;
};

// The entries of one section of one file, in file order, as they stood when
// opened; an entry is normally key=value.
class KeyEnum : public ListEnum {
public:
    KeyEnum();
    explicit KeyEnum(const SectionMemo& memo);
    ~KeyEnum();

    bool Open(const char* file, const char* section);
    KeyEnum& Open(const SectionMemo& memo);
    KeyEnum& operator=(const SectionMemo& memo) { return Open(memo); }
    std::string GetLine() const;
    // Split at the first "=": an entry without one is all key, empty value.
    std::string GetKey() const;
    std::string GetValue() const;
};

}  // namespace lumo
