#include "conversion/RunExitStatus.h"

#include "conversion/RunReport.h"

#include <algorithm>

namespace brindlecast
{

int RunExitStatus(const std::vector<std::string>& reportLines)
{
    // A movie made without some of its pictures is a run with errors too.
    const auto failedLine = [](const std::string& line) {
        return IsErrorLine(line) || line.ends_with(" has been created with errors.");
    };
    const bool failed
        = reportLines.empty() || std::any_of(reportLines.begin(), reportLines.end(), failedLine);
    return failed ? kExitErrorLines : kExitSuccess;
}

} // namespace brindlecast
