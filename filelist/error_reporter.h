// Where the file-list model reports an error. The program shows each report in
// an ownerless system message box, which any thread may show; tests record the
// reports instead.
#pragma once

#include <string>

enum class ReportIcon { Error, Warning };

class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    // Returns when the user has seen the report.
    virtual void Report(const std::string& text, const std::string& caption, ReportIcon icon) = 0;
};

// Ownerless message boxes; safe on any thread.
ErrorReporter& MessageBoxReporter();
