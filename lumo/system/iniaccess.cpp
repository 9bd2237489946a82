#include "iniaccess.h"

#include <windows.h>

#include <algorithm>
#include <new>

#include "lumo_assert.h"
#include "profile.h"
#include "profile_list.h"

namespace lumo {

namespace {

constexpr std::uint32_t kFirstValueBufferSize = 128;
constexpr std::uint32_t kFirstListBufferSize = 512;

// The NUL that ends the entry at cur, or end when the buffer holds none.
const char* EntryEnd(const char* cur, const char* end) { return std::find(cur, end, '\0'); }

}  // namespace

// ---- IniAccess ----

IniAccess::IniAccess() : m_bufferSize(0) {}

IniAccess::IniAccess(const char* file) : m_bufferSize(0) { Open(file); }

IniAccess::~IniAccess() { Close(); }

bool IniAccess::Open(const char* file) {
    LUMO_ASSERT(!IsOpen());
    try {
        m_bufferSize = kFirstValueBufferSize;
        AllocBuffer(m_bufferSize);
        m_fileName = file;
    } catch (const std::bad_alloc&) {
        Close();
        return false;
    }
    return true;
}

void IniAccess::Close() {
    if (!m_fileName.empty()) Flush();
    m_fileName.clear();
    FreeBuffer();
    m_bufferSize = 0;
}

void IniAccess::Flush() { WritePrivateProfileStringA(nullptr, nullptr, nullptr, m_fileName.c_str()); }

bool IniAccess::IsOpen() const { return m_buffer != nullptr; }

void IniAccess::GetString(const char* section, const char* key, const char* def, std::string& out) {
    // A closed object has no buffer to grow from; reading would never end.
    LUMO_ASSERT(IsOpen());
    // A list reply (section or key absent) ends in two NULs, a value in one.
    const DWORD terminators = (section && key) ? 1 : 2;
    for (;;) {
        DWORD n = GetPrivateProfileStringA(section, key, def, m_buffer.get(), m_bufferSize, m_fileName.c_str());
        // The platform cuts a reply that does not fit to the buffer's size
        // minus the terminators, so a reply of exactly that length may be cut.
        if (n + terminators < m_bufferSize) break;
        const std::uint32_t grown = m_bufferSize * 2;
        AllocBuffer(grown);
        m_bufferSize = grown;
    }
    out = m_buffer.get();
}

void IniAccess::GetInt(const char* section, const char* key, std::int32_t def, std::int32_t& out) {
    out = static_cast<std::int32_t>(GetPrivateProfileIntA(section, key, def, m_fileName.c_str()));
}

bool IniAccess::WriteString(const char* section, const char* key, const char* value) {
    return WriteProfileValue(m_fileName.c_str(), section, key, value);
}

bool IniAccess::WriteInt(const char* section, const char* key, std::int32_t value) {
    return WriteString(section, key, std::to_string(value).c_str());
}

bool IniAccess::WriteSection(const char* section, const char* data) {
    return WritePrivateProfileSectionA(section, data, m_fileName.c_str()) != FALSE;
}

bool IniAccess::ClearSection(const char* section) {
    // An empty entry list: the terminating NUL of "" is the list's end.
    return WritePrivateProfileSectionA(section, "", m_fileName.c_str()) != FALSE;
}

FileMemo IniAccess::GetFileMemo() const { return FileMemo{m_fileName}; }

SectionMemo IniAccess::GetSectionMemo(const char* section) const { return SectionMemo{m_fileName, section}; }

void IniAccess::AllocBuffer(std::uint32_t size) {
    // Allocated before the old one goes, so that a failure leaves the object
    // as it was.
    std::unique_ptr<char[]> fresh(new char[size]());
    m_buffer = std::move(fresh);
}

void IniAccess::FreeBuffer() { m_buffer.reset(); }

// ---- ListEnum ----

ListEnum::ListEnum() : m_cur(nullptr), m_end(nullptr) {}

ListEnum::~ListEnum() { Close(); }

template <typename Read>
void ListEnum::Fill(Read read) {
    const ProfileListReply reply = ReadProfileList(
        kFirstListBufferSize,
        [this](std::uint32_t size) {
            Free();
            Alloc(size);
            return m_base.get();
        },
        read);
    m_cur = m_base.get();
    m_end = m_cur + reply.bufferSize;
}

void ListEnum::Close() {
    Free();
    m_cur = nullptr;
    m_end = nullptr;
}

bool ListEnum::IsOpen() const { return m_base != nullptr; }

bool ListEnum::IsDone() const {
    LUMO_ASSERT(IsOpen());
    return m_cur == m_end || *m_cur == '\0';
}

void ListEnum::Next() {
    LUMO_ASSERT(!IsDone());
    m_cur = EntryEnd(m_cur, m_end);
    if (m_cur != m_end) ++m_cur;
}

std::string ListEnum::Entry() const { return std::string(m_cur, EntryEnd(m_cur, m_end)); }

void ListEnum::Alloc(std::uint32_t size) {
    LUMO_ASSERT(!m_base);
    m_base.reset(new char[size]());
}

void ListEnum::Free() { m_base.reset(); }

// ---- SecEnum ----

SecEnum::SecEnum() = default;

SecEnum::SecEnum(const FileMemo& memo) { Open(memo.m_fileName.c_str()); }

SecEnum::~SecEnum() = default;

bool SecEnum::Open(const char* file) {
    LUMO_ASSERT(!IsOpen());
    Fill([file](char* buffer, std::uint32_t size) { return GetPrivateProfileSectionNamesA(buffer, size, file); });
    return true;
}

SecEnum& SecEnum::Open(const FileMemo& memo) {
    LUMO_ASSERT(!IsOpen());
    Open(memo.m_fileName.c_str());
    return *this;
}

std::string SecEnum::GetName() const { return Entry(); }

// ---- KeyEnum ----

KeyEnum::KeyEnum() = default;

KeyEnum::KeyEnum(const SectionMemo& memo) { Open(memo.m_fileName.c_str(), memo.m_section.c_str()); }

KeyEnum::~KeyEnum() = default;

bool KeyEnum::Open(const char* file, const char* section) {
    LUMO_ASSERT(!IsOpen());
    Fill([file, section](char* buffer, std::uint32_t size) {
        return GetPrivateProfileSectionA(section, buffer, size, file);
    });
    return true;
}

KeyEnum& KeyEnum::Open(const SectionMemo& memo) {
    LUMO_ASSERT(!IsOpen());
    Open(memo.m_fileName.c_str(), memo.m_section.c_str());
    return *this;
}

std::string KeyEnum::GetLine() const { return Entry(); }

std::string KeyEnum::GetKey() const {
    const std::string entry = Entry();
    return entry.substr(0, entry.find('='));
}

std::string KeyEnum::GetValue() const {
    const std::string entry = Entry();
    const std::string::size_type equals = entry.find('=');
    return equals == std::string::npos ? std::string() : entry.substr(equals + 1);
}

}  // namespace lumo
