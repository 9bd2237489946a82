// TAnalyzeSCD: the analysis worker. It analyses one folder into a model of its
// own and touches no window and nothing of the main window's; the main thread
// takes the model once the thread has ended (Finished(), or its handle
// signalled). Errors of the model are shown by the analysis itself in
// ownerless message boxes; an exception that escapes the analysis leaves no
// model and its text in Error(), for the main thread to show.
#pragma once

#include <memory>
#include <string>

#include "dir_structure.h"
#include "forms/thread.h"

class TAnalyzeSCD : public TThread {
public:
    // Starts at once unless createSuspended. `scdPath` is the folder without
    // trailing backslash, `rulesFile` the rules file's absolute path.
    TAnalyzeSCD(bool createSuspended, const std::string& scdPath, const std::string& rulesFile);
    ~TAnalyzeSCD() override;

    // After the thread has ended: the model, once (null when it failed), and
    // the error that stopped the analysis ("" when none).
    std::unique_ptr<DirStructure> TakeResult() { return std::move(m_result); }
    const std::string& Error() const { return m_error; }

protected:
    void Execute() override;

private:
    const std::string m_scdPath;
    const std::string m_rulesFile;
    std::unique_ptr<DirStructure> m_result;
    std::string m_error;
};
