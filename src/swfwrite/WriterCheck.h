#pragma once

namespace brindlecast
{

// Programming-error checks of the SWF writer. A violated check names its condition and the
// source position on stderr and ends the process: no input the rest of the system accepts
// reaches the writer in a state that violates one.

[[noreturn]] void WriterCheckFailed(const char* conditionText, const char* file, int line);

} // namespace brindlecast

#define WRITER_CHECK(condition, conditionText)                                                     \
    ((condition) ? static_cast<void>(0)                                                            \
                 : ::brindlecast::WriterCheckFailed(conditionText, __FILE__, __LINE__))
