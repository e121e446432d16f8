/*
 * When the effective user is root, runs the current Qt Test function again as a fresh start of
 * this program under another user, waits for it, and returns its exit status; otherwise returns
 * nothing.
 */
#include "RerunAsNobody.h"

#include <QByteArray>
#include <QTest>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace brindlecast::testsupport
{

std::optional<int> rerunAsNobodyWhenRoot()
{
    if (geteuid() != 0)
        return std::nullopt;
    QByteArray function = QTest::currentTestFunction();
    // An empty data tag counts as no row; otherwise the argument becomes function:row.
    if (const char* row = QTest::currentDataTag(); row != nullptr && *row != '\0')
        function += ':' + QByteArray(row);
    // Opened while still root: nobody may not reach the program's folder, only run the file.
    const int program = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (program < 0)
        return 125;
    QByteArray name = QTest::currentAppName();
    char* arguments[] = { name.data(), function.data(), nullptr };
    // Flushing stdio first stops buffered output from being written twice, once by each process.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // Only system calls until the new program runs.
        if (setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0)
            fexecve(program, arguments, environ);
        // Reached if dropping groups, group or user fails or fexecve returns; 126 tells these
        // apart from the parent's 125.
        _exit(126);
    }
    close(program);
    if (child < 0)
        return 125;
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return 125;
    // A child killed by a signal gives 128 plus its number, so signal 9 gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace brindlecast::testsupport
