// The class library's string list: an ordered list of texts.
#pragma once

#include <string>
#include <vector>

class TStringList {
public:
    int Count() const { return static_cast<int>(m_items.size()); }
    const std::string& operator[](int index) const { return m_items.at(static_cast<size_t>(index)); }
    std::string& operator[](int index) { return m_items.at(static_cast<size_t>(index)); }
    int Add(const std::string& text) {
        m_items.push_back(text);
        return Count() - 1;
    }
    void Insert(int index, const std::string& text) { m_items.insert(m_items.begin() + index, text); }
    void Delete(int index) { m_items.erase(m_items.begin() + index); }
    void Clear() { m_items.clear(); }
    // Position of the first entry equal to text, ignoring letter case; -1 when none.
    int IndexOf(const std::string& text) const;

    std::vector<std::string>::const_iterator begin() const { return m_items.begin(); }
    std::vector<std::string>::const_iterator end() const { return m_items.end(); }

private:
    std::vector<std::string> m_items;
};
