/*
 * Runs the analysis on a thread and leaves either a model or an error text in members for the main
 * thread to collect.
 */
#include "analyze_scd.h"

#include "analysis.h"

TAnalyzeSCD::TAnalyzeSCD(bool createSuspended, const std::string& scdPath, const std::string& rulesFile)
    : m_scdPath(scdPath), m_rulesFile(rulesFile) {
    // Started last, since Execute reads both paths and they must be set by then.
    if (!createSuspended) Start();
}

// Execute uses the members: the thread must have ended before they go.
TAnalyzeSCD::~TAnalyzeSCD() { WaitFor(); }

void TAnalyzeSCD::Execute() {
    try {
        m_result = AnalyzeSCD(m_scdPath, m_rulesFile);
    } catch (const std::exception& e) {
        m_result.reset();
        m_error = e.what();
    } catch (...) {
        m_result.reset();
        m_error = "The analysis of " + m_scdPath + " stopped at an unknown error.";
    }
}
