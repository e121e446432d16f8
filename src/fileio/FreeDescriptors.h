#pragma once

#include "base/Result.h"

namespace brindlecast::fileio
{

// Raises the soft limit on open files to the hard one, then tells whether `needed` more files
// can be open at once. When they cannot, the error's detail is the message for the user, with
// the number that can and the remedy, so that a program started under a tight `ulimit -n` ends with
// it instead of failing later where the libraries it uses cannot report it (a thread's wake-up
// pipe, say, ends the process by a signal).
Result<void> EnsureFreeDescriptors(int needed);

} // namespace brindlecast::fileio
