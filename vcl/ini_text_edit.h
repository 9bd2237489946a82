// An INI file's text changed in memory as the profile functions change the
// file, so that many keys cost one write of the file instead of one rewrite of
// it each (WritePrivateProfileString rewrites the whole file on every call).
#pragma once

#include <memory>
#include <string>

class TIniText {
public:
    // The file's bytes: text in the system code page, or UTF-16 LE beginning
    // with its byte-order mark, which the profile functions read and write in
    // that encoding. Lines may end in CR LF, LF or CR.
    explicit TIniText(const std::string& bytes);
    ~TIniText();
    TIniText(const TIniText&) = delete;
    TIniText& operator=(const TIniText&) = delete;

    // What WritePrivateProfileStringA(section, key, value) does to the file:
    // in the first section of that name (found, as the key, without regard to
    // the letter case of ASCII letters, blanks around it left out) the first
    // line of the key gets the value (a line whose value reads the same is
    // left as it stands), or a line "key=value" follows the section's last
    // line that is not blank, or the section with the key is added at the end
    // of the text. Every other line keeps its bytes; lines added end in CR LF.
    // The value is stored without the blanks at its ends, which the profile
    // functions drop when they read it (and Wine's when they rewrite the file).
    // False, and nothing changed, for what the profile functions could not
    // store whole (ProfileCanStore) or would not read back as one entry: a
    // line break in any of the three, an empty section name or key, a key
    // with "=" or beginning with "[" or ";", a section name with "]".
    bool Write(const std::string& section, const std::string& key, const std::string& value);

    // The text in its encoding, with the byte-order mark it came with.
    std::string Bytes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
