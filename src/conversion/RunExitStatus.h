#pragma once

#include <string>
#include <vector>

namespace brindlecast
{

// The exit statuses of both programs' runs, for scripts.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitErrorLines = 1; // or the run could not report
inline constexpr int kExitUsage = 2; // a usage error, or a project missing or refused

// kExitErrorLines when the report holds an error line or a movie created with errors, or
// nothing at all (the run ended before it could report); kExitSuccess otherwise.
int RunExitStatus(const std::vector<std::string>& reportLines);

} // namespace brindlecast
