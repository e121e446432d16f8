#pragma once

#include <optional>

namespace brindlecast::testsupport
{

// For checks that need a user who may not write everywhere, which root may. When the tests run
// as root, runs the current Qt Test function (and data row) again as nobody in a fresh start of
// this program, and gives that run's exit status (0: it passed); otherwise gives nothing and the
// caller goes on as the user it is. A fresh start, not a forked copy: Qt's threads, and the locks
// they may hold, do not survive a fork.
std::optional<int> rerunAsNobodyWhenRoot();

} // namespace brindlecast::testsupport
