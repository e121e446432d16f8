#include "ChildRestrictions.h"

#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

namespace brindlecast::reliability
{
namespace
{

    constexpr gid_t kNoGroup = 65534;

    bool limit(int resource, std::uint64_t bytes)
    {
        const rlimit value { bytes, bytes };
        return setrlimit(resource, &value) == 0;
    }

} // namespace

bool childrenDropRoot()
{
    return geteuid() == 0;
}

bool childrenHaveMemoryLimit()
{
#ifdef BRINDLECAST_SANITIZED
    // The sanitizers reserve terabytes of address space for their shadow memory.
    return false;
#else
    return true;
#endif
}

bool restrictChild(std::optional<std::uint64_t> fileSizeLimit,
    std::optional<std::uint64_t> addressSpaceLimit, std::optional<std::uint64_t> descriptorLimit,
    std::optional<std::uint64_t> processLimit)
{
    if (childrenHaveMemoryLimit()
        && !limit(RLIMIT_AS, addressSpaceLimit.value_or(kMemoryLimitBytes)))
        return false;
    // A child ended by a signal that dumps core (SIGXCPU, SIGABRT) leaves no core file about.
    if (!limit(RLIMIT_CORE, 0))
        return false;
    if (fileSizeLimit && !limit(RLIMIT_FSIZE, *fileSizeLimit))
        return false;
    if (descriptorLimit && !limit(RLIMIT_NOFILE, *descriptorLimit))
        return false;
    if (childrenDropRoot()
        && (setgroups(0, nullptr) != 0 || setgid(kNoGroup) != 0 || setuid(kNobody) != 0))
        return false;
    // After the change of user, which a process limit reached would make fail.
    return !processLimit || limit(RLIMIT_NPROC, *processLimit);
}

} // namespace brindlecast::reliability
