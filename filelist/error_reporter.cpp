/*
 * Shows reports in modal message boxes, so Report holds its calling thread until the user closes
 * the box.
 */
#include "error_reporter.h"

#include <windows.h>

namespace {

class TMessageBoxReporter : public ErrorReporter {
public:
    void Report(const std::string& text, const std::string& caption, ReportIcon icon) override {
        MessageBoxA(nullptr, text.c_str(), caption.c_str(),
                    MB_OK | (icon == ReportIcon::Error ? MB_ICONERROR : MB_ICONWARNING));
    }
};

}  // namespace

ErrorReporter& MessageBoxReporter() {
    // Made on the first call and shared by later ones.
    static TMessageBoxReporter reporter;
    return reporter;
}
