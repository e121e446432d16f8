/*
 * Prints a failed check's condition and source position to stderr, flushes it, then aborts the
 * process.
 */
#include "swfwrite/WriterCheck.h"

#include <cstdio>
#include <cstdlib>

namespace brindlecast
{

void WriterCheckFailed(const char* conditionText, const char* file, int line)
{
    std::fprintf(stderr, "SWF writer check failed: %s (%s:%d)\n", conditionText, file, line);
    std::fflush(stderr);
    std::abort();
}

} // namespace brindlecast
