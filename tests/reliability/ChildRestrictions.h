#pragma once

#include <cstdint>
#include <optional>

namespace brindlecast::reliability
{

// No run may map more than this; outside sanitizer builds children run under it as RLIMIT_AS,
// so a larger allocation fails in the child instead of passing unseen.
inline constexpr std::uint64_t kMemoryLimitBytes = std::uint64_t { 1 } << 30;

// The identity children take when the tests run as root.
inline constexpr unsigned kNobody = 65534;

// Whether children run as nobody (the tests run as root).
bool childrenDropRoot();
// Whether children run under the RLIMIT_AS of kMemoryLimitBytes.
bool childrenHaveMemoryLimit();

// Puts the calling child process under the tests' conditions: no core files, the memory limit (or a
// smaller `addressSpaceLimit`, as a shell's ulimit -v sets it, where children have one), an
// optional file size limit (RLIMIT_FSIZE, as a shell's ulimit -f sets it; SIGXFSZ keeps its action,
// so the program must itself turn writes past it into errors), an optional limit on open files
// (RLIMIT_NOFILE, as a shell's ulimit -n sets it), under root the identity of nobody, so that
// file permissions apply as they would to a user, and then an optional limit on the user's
// processes and threads (RLIMIT_NPROC, as a shell's ulimit -u sets it). Only async-signal-safe
// calls, for use between fork and exec. False on failure.
bool restrictChild(std::optional<std::uint64_t> fileSizeLimit,
    std::optional<std::uint64_t> addressSpaceLimit = std::nullopt,
    std::optional<std::uint64_t> descriptorLimit = std::nullopt,
    std::optional<std::uint64_t> processLimit = std::nullopt);

} // namespace brindlecast::reliability
