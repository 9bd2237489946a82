// The analysis of a support-CD folder, the body of the worker thread: the
// folder scan, the description records, the rules file and each folder's setup
// file. It touches no window; errors go to the reporter, whose message boxes
// are ownerless.
#pragma once

#include <memory>
#include <string>

#include "dir_structure.h"
#include "error_reporter.h"

// Every analysis scans this many levels below the analysed folder.
constexpr int kAnalysisDepth = 6;

// The model of `scdPath` (a folder without trailing backslash) with the rules
// of `rulesFile` applied. A missing or empty folder gives the root alone.
std::unique_ptr<DirStructure> AnalyzeSCD(const std::string& scdPath, const std::string& rulesFile,
                                         ErrorReporter& reporter = MessageBoxReporter());
