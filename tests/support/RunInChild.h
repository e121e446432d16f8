#pragma once

#include <functional>
#include <sys/resource.h>

namespace brindlecast::testsupport
{

// Runs `body` in a forked child process and returns its exit status: the body's own result,
// or 128 + the signal that ended it. Serves checks that change what the whole process may do
// (resource limits, signal handling) or that must run at the same time as another process.
int runInChild(const std::function<int()>& body);

// For a child of runInChild: writes that would make a file larger than `bytes` fail from now on
// (as on a full disk) instead of ending the process; RLIM_INFINITY lifts the limit again.
void limitFileSize(rlim_t bytes);

} // namespace brindlecast::testsupport
