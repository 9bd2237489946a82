// One property named in a probe query, as a component answers it: a name and
// the numbers in its brackets ("Cell[2,1]" is Cell with 2 and 1).
#pragma once

#include <string>
#include <vector>

#include "sysutils.h"

// A query that names something that is not there: the probe answers with
// the message as its error.
class EProbeError : public Exception {
public:
    using Exception::Exception;
};

struct TProbeQuery {
    std::string name;
    std::vector<int> args;

    // Parses "Name" or "Name[a,b]"; throws EProbeError on anything else.
    static TProbeQuery Parse(const std::string& text);
    // The i-th argument, which must lie in [0, count); throws EProbeError.
    int Index(size_t i, int count) const;
};
