#include "conversion/RunExitStatus.h"

#include "conversion/RunReport.h"

#include <algorithm>

namespace brindlecast
{

int RunExitStatus(const std::vector<std::string>& reportLines)
{
    const bool failed
        = reportLines.empty() || std::any_of(reportLines.begin(), reportLines.end(), IsErrorLine);
    return failed ? kExitErrorLines : kExitSuccess;
}

} // namespace brindlecast
