/*
 * Runs a test body in a forked child and turns the way it ended into one status number, and caps
 * the size of files a process may write.
 */
#include "RunInChild.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace brindlecast::testsupport
{

void limitFileSize(rlim_t bytes)
{
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of the signal
    // ending the process; only the soft limit changes, so the hard limit read by getrlimit stays
    // as it was.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit {};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error(std::string("setrlimit: ") + std::strerror(errno));
}

int runInChild(const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (child == 0)
        _exit(body());
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
    // A normal exit gives the body's own result; a child ended by SIGKILL (9) gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace brindlecast::testsupport
