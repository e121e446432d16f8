/*
 * Checks that enough file descriptors are free. The soft open-file limit is first raised to the
 * hard limit. Descriptors are then actually opened, by duplicating one on the root folder, until
 * enough exist or the system refuses. All of them are closed again before the count is compared
 * with the need.
 */
#include "fileio/FreeDescriptors.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace brindlecast::fileio
{

namespace
{

    void raiseSoftLimit()
    {
        struct rlimit limit {
        };
        // The limit is raised only when it is below the hard one; a failed getrlimit or setrlimit
        // is ignored, and the count made afterwards decides.
        if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
            limit.rlim_cur = limit.rlim_max;
            ::setrlimit(RLIMIT_NOFILE, &limit);
        }
    }

    // Opens up to `needed` descriptors, closes them again and gives how many opened.
    int countOpenable(int needed)
    {
        std::vector<int> opened;
        opened.reserve(static_cast<std::size_t>(needed));
        int first = ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (first >= 0) {
            opened.push_back(first);
            while (static_cast<int>(opened.size()) < needed) {
                // F_DUPFD from 0 takes the lowest free number, so the count reflects both the
                // limit and the descriptors already open.
                const int copy = ::fcntl(first, F_DUPFD_CLOEXEC, 0);
                if (copy < 0)
                    break;
                opened.push_back(copy);
            }
        }
        for (int descriptor : opened)
            ::close(descriptor);
        return static_cast<int>(opened.size());
    }

} // namespace

Result<void> EnsureFreeDescriptors(int needed)
{
    raiseSoftLimit();
    const int openable = countOpenable(needed);
    if (openable >= needed)
        return {};
    return Error { ErrorCode::TooFewDescriptors,
        std::string(ErrorText(ErrorCode::TooFewDescriptors)) + ": " + std::to_string(openable)
            + " more files can be open, " + std::to_string(needed)
            + " are needed; raise the limit (ulimit -n)" };
}

} // namespace brindlecast::fileio
