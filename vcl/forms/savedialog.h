// TSaveDialog: the system's dialog for choosing a file to save to. Filter
// is the class library's "Text files (*.txt)|*.txt|Any files (*.*)|*.*";
// FilterIndex counts from 1 and tells, after Execute, which filter was
// chosen.
#pragma once

#include <string>

#include "component.h"

enum TOpenOption : unsigned {
    ofOverwritePrompt = 1,  // asks before replacing an existing file
    ofHideReadOnly = 2,
    ofPathMustExist = 4,
    ofNoChangeDir = 8,  // the current folder stays what it was
};

class TSaveDialog : public TComponent {
public:
    explicit TSaveDialog(TComponent* owner);
    const char* ClassName() const override { return "TSaveDialog"; }

    const std::string& FileName() const { return m_fileName; }
    void SetFileName(const std::string& name) { m_fileName = name; }
    const std::string& Filter() const { return m_filter; }
    void SetFilter(const std::string& filter) { m_filter = filter; }
    int FilterIndex() const { return m_filterIndex; }
    void SetFilterIndex(int index) { m_filterIndex = index; }
    // Without the dot ("txt"); added by the dialog to a name typed without one.
    const std::string& DefaultExt() const { return m_defaultExt; }
    void SetDefaultExt(const std::string& extension) { m_defaultExt = extension; }
    const std::string& InitialDir() const { return m_initialDir; }
    void SetInitialDir(const std::string& folder) { m_initialDir = folder; }
    const std::string& Title() const { return m_title; }
    void SetTitle(const std::string& title) { m_title = title; }
    unsigned Options() const { return m_options; }
    void SetOptions(unsigned options) { m_options = options; }

    // Shows the dialog modally over the active window; true when the user
    // chose a file (FileName and FilterIndex then tell which), false when
    // cancelled or when the system could not show it.
    bool Execute();

    // Layout: FileName, Filter, FilterIndex, DefaultExt, InitialDir, Title,
    // Options = [ofOverwritePrompt, ...].
    bool SetDesignProperty(const std::string& name, const TLayoutValue& value, TLayoutContext& context) override;
    // Probe: FileName, Filter, FilterIndex.
    bool ProbeProperty(const TProbeQuery& query, std::string& value) const override;

private:
    std::string m_fileName;
    std::string m_filter;
    int m_filterIndex = 1;
    std::string m_defaultExt;
    std::string m_initialDir;
    std::string m_title;
    unsigned m_options = ofHideReadOnly;
};
