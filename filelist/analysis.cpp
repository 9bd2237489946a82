/*
 * Builds the folder model in four steps whose order matters: scanning makes the nodes, and the
 * later steps need the records that CreateDescriptions attaches.
 */
#include "analysis.h"

#include "exp_rules.h"

std::unique_ptr<DirStructure> AnalyzeSCD(const std::string& scdPath, const std::string& rulesFile,
                                         ErrorReporter& reporter) {
    auto dirs = std::make_unique<DirStructure>(scdPath, nullptr, kAnalysisDepth, reporter);
    if (!dirs->RootDir) return dirs;
    CreateDescriptions(dirs->RootDir.get(), kAnalysisDepth);
    ApplyExpSettings(dirs.get(), rulesFile);
    ExtractDataOfDirTree(*dirs, dirs->RootDir.get(), kAnalysisDepth);
    return dirs;
}
