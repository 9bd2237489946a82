// The class library's INI file over the Windows private-profile functions. The
// name goes unchanged to every call, so a bare name means the Windows directory.
#pragma once

#include <string>

#include "classes.h"

class TIniFile {
public:
    explicit TIniFile(const std::string& fileName) : m_fileName(fileName) {}
    // Writes out what the platform may hold cached of the file.
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const std::string& FileName() const { return m_fileName; }

    // A value of up to 2047 characters; the default when the key is missing.
    std::string ReadString(const std::string& section, const std::string& key, const std::string& defaultValue) const;
    // The value read as an integer ("0x" prefix for hexadecimal); the default
    // when the key is missing or not a number.
    int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
    bool ValueExists(const std::string& section, const std::string& key) const;

    // Throw EIniFileException "Unable to write to <file>" when the platform
    // refuses, or when it did not store the value as given (WriteProfileValue).
    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);
    void UpdateFile();

    void ReadSection(const std::string& section, TStringList& keys) const;

private:
    std::string ReadKeyList(const std::string& section) const;

    std::string m_fileName;
};
