#include "savedialog.h"

#include <windows.h>
#include <commdlg.h>

#include <vector>

#include "form_loader.h"
#include "layout.h"

TSaveDialog::TSaveDialog(TComponent* owner) : TComponent(owner) {}

bool TSaveDialog::Execute() {
    // The filter's "|" become the zeros the system wants, with two at the end.
    std::string filter = m_filter;
    for (char& c : filter)
        if (c == '|') c = '\0';
    filter.append(2, '\0');
    std::vector<char> file(MAX_PATH * 4, '\0');
    m_fileName.copy(file.data(), file.size() - 1);

    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = GetActiveWindow();
    ofn.lpstrFilter = m_filter.empty() ? nullptr : filter.c_str();
    ofn.nFilterIndex = static_cast<DWORD>(m_filterIndex);
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrInitialDir = m_initialDir.empty() ? nullptr : m_initialDir.c_str();
    ofn.lpstrTitle = m_title.empty() ? nullptr : m_title.c_str();
    ofn.lpstrDefExt = m_defaultExt.empty() ? nullptr : m_defaultExt.c_str();
    ofn.Flags = OFN_EXPLORER | OFN_ENABLESIZING;
    if (m_options & ofOverwritePrompt) ofn.Flags |= OFN_OVERWRITEPROMPT;
    if (m_options & ofHideReadOnly) ofn.Flags |= OFN_HIDEREADONLY;
    if (m_options & ofPathMustExist) ofn.Flags |= OFN_PATHMUSTEXIST;
    if (m_options & ofNoChangeDir) ofn.Flags |= OFN_NOCHANGEDIR;
    if (!GetSaveFileNameA(&ofn)) return false;
    m_fileName = file.data();
    m_filterIndex = static_cast<int>(ofn.nFilterIndex);
    return true;
}

bool TSaveDialog::SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) {
    if (name == "FileName") {
        m_fileName = value.AsText(name);
    } else if (name == "Filter") {
        m_filter = value.AsText(name);
    } else if (name == "FilterIndex") {
        m_filterIndex = value.AsInt(name);
    } else if (name == "DefaultExt") {
        m_defaultExt = value.AsText(name);
    } else if (name == "InitialDir") {
        m_initialDir = value.AsText(name);
    } else if (name == "Title") {
        m_title = value.AsText(name);
    } else if (name == "Options") {
        m_options = DesignSet<TOpenOption>(value, name,
                                           {{"ofOverwritePrompt", ofOverwritePrompt},
                                            {"ofHideReadOnly", ofHideReadOnly},
                                            {"ofPathMustExist", ofPathMustExist},
                                            {"ofNoChangeDir", ofNoChangeDir}});
    } else {
        return TComponent::SetDesignProperty(name, value, context);
    }
    return true;
}

bool TSaveDialog::ProbeProperty(const TProbeQuery& query, std::string& value) const {
    if (query.name == "FileName") {
        value = m_fileName;
    } else if (query.name == "Filter") {
        value = m_filter;
    } else if (query.name == "FilterIndex") {
        value = IntToStr(m_filterIndex);
    } else {
        return TComponent::ProbeProperty(query, value);
    }
    return true;
}
