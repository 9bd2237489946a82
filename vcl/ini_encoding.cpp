#include "ini_encoding.h"

#include <windows.h>

#include "sysutils.h"

namespace {

const char kUtf8Mark[] = "\xEF\xBB\xBF";
const char kUtf16LeMark[] = "\xFF\xFE";
const char kUtf16BeMark[] = "\xFE\xFF";

std::wstring FromUtf8(const char* bytes, std::size_t size) {
    const int length = static_cast<int>(size);
    const int n = size ? MultiByteToWideChar(CP_UTF8, 0, bytes, length, nullptr, 0) : 0;
    std::wstring text(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, 0, bytes, length, &text[0], n);
    return text;
}

std::string ToUtf8(const std::wstring& text) {
    const int length = static_cast<int>(text.size());
    const int n = text.empty() ? 0 : WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, text.data(), length, &bytes[0], n, nullptr, nullptr);
    return bytes;
}

std::wstring FromUtf16(const char* bytes, std::size_t size, bool bigEndian) {
    std::wstring text;
    text.reserve(size / 2);
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const unsigned first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
        text += static_cast<wchar_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    return text;
}

std::string ToUtf16(const std::wstring& text, bool bigEndian) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (wchar_t c : text) {
        const char high = static_cast<char>(c >> 8 & 0xFF), low = static_cast<char>(c & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

}  // namespace

IniEncoding IniEncodingOf(const std::string& bytes) {
    if (bytes.compare(0, 3, kUtf8Mark) == 0) return IniEncoding::Utf8;
    if (bytes.compare(0, 2, kUtf16LeMark) == 0) return IniEncoding::Utf16Le;
    if (bytes.compare(0, 2, kUtf16BeMark) == 0) return IniEncoding::Utf16Be;
    return IniEncoding::Ansi;
}

std::string IniByteOrderMark(IniEncoding encoding) {
    switch (encoding) {
        case IniEncoding::Utf8:
            return kUtf8Mark;
        case IniEncoding::Utf16Le:
            return kUtf16LeMark;
        case IniEncoding::Utf16Be:
            return kUtf16BeMark;
        case IniEncoding::Ansi:
            break;
    }
    return std::string();
}

std::wstring DecodeIniText(const char* bytes, std::size_t size, IniEncoding encoding) {
    switch (encoding) {
        case IniEncoding::Utf8:
            return FromUtf8(bytes, size);
        case IniEncoding::Utf16Le:
            return FromUtf16(bytes, size, false);
        case IniEncoding::Utf16Be:
            return FromUtf16(bytes, size, true);
        case IniEncoding::Ansi:
            break;
    }
    return AnsiToWide(std::string(bytes, size));
}

std::string EncodeIniText(const std::wstring& text, IniEncoding encoding) {
    switch (encoding) {
        case IniEncoding::Utf8:
            return ToUtf8(text);
        case IniEncoding::Utf16Le:
            return ToUtf16(text, false);
        case IniEncoding::Utf16Be:
            return ToUtf16(text, true);
        case IniEncoding::Ansi:
            break;
    }
    return WideToAnsi(text);
}
