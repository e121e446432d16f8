/*
 * Runs a build program in a forked child and reports how it ended. The constructor builds argv and
 * a filtered environment in the parent, makes two in-memory files for standard output and error,
 * and forks. The child, in becomeCli, rewires its standard descriptors, resets its signals,
 * changes to the working folder, applies restrictChild and execs. wait() polls finished(), which
 * reaps the child, kills it past the deadline and then reads both captures from their start. pid
 * becomes -1 once the child is reaped, so the destructor only kills and reaps a child that is
 * still outstanding.
 */
#include "CliProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace brindlecast::reliability
{
namespace
{

    // The parent's environment without what sets the locale, the time zone or the clock, then
    // the fixed values.
    std::vector<std::string> childEnvironment(const std::vector<std::string>& overrides)
    {
        std::vector<std::string> entries;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            // A name is the text before the first '='; an entry without one counts whole as its
            // name.
            const std::string name = text.substr(0, text.find('='));
            // rfind at position 0 tests for a prefix, so every LC_ variable, LC_ALL included, is
            // dropped.
            if (name == "LANG" || name == "TZ" || name == "SOURCE_DATE_EPOCH"
                || name.rfind("LC_", 0) == 0)
                continue;
            entries.push_back(text);
        }
        // These are added after the filter, so they hold in every child unless an override
        // replaces them; kDateStamp and kDateTimeStamp rest on them.
        entries.insert(entries.end(), { "LC_ALL=C", "TZ=UTC", "SOURCE_DATE_EPOCH=1700000000" });
        for (const std::string& entry : overrides) {
            // The prefix keeps the '=', so "TZ=" replaces TZ but not a TZX; an override "DISPLAY="
            // removes the inherited DISPLAY and sets it to empty.
            const std::string prefix = entry.substr(0, entry.find('=') + 1);
            std::erase_if(entries, [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
            entries.push_back(entry);
        }
        return entries;
    }

    // The pointers borrow each string's buffer, so the strings must stay alive and unchanged until
    // execve, which needs the final null.
    std::vector<char*> pointers(std::vector<std::string>& texts)
    {
        std::vector<char*> result;
        for (std::string& text : texts)
            result.push_back(text.data());
        result.push_back(nullptr);
        return result;
    }

    int captureFile(const char* name)
    {
        // The capture files live in memory. Close-on-exec keeps them out of the program, except
        // where dup2 copies one onto descriptor 1 or 2, which clears that flag.
        const int fd = memfd_create(name, MFD_CLOEXEC);
        if (fd < 0)
            throw std::runtime_error(std::string("memfd_create: ") + std::strerror(errno));
        return fd;
    }

    std::string readCapture(int fd)
    {
        std::string text;
        char buffer[65536];
        // The child shares this file offset through fork and leaves it at the end of its writes,
        // so reading has to start again from 0.
        lseek(fd, 0, SEEK_SET);
        for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<size_t>(got));
        return text;
    }

    // Runs in the child between fork and exec: only async-signal-safe calls.
    [[noreturn]] void becomeCli(const char* program, char* const* argv, char* const* envp,
        const char* folder, const CliCall& call, int outFd, int errFd)
    {
        const int input = open("/dev/null", O_RDONLY);
        int output = call.outputToFullDisk ? open("/dev/full", O_WRONLY) : outFd;
        // This is decided after the full-disk choice, so a closed pipe wins when both are set;
        // with its reading end closed, the first write raises SIGPIPE.
        if (int ends[2]; call.outputToClosedPipe) {
            if (pipe(ends) != 0)
                _exit(126);
            close(ends[0]);
            output = ends[1];
        }
        // 126 and 127 are the shell's statuses for a command that could not be run and one whose
        // exec failed, so they stay apart from the program's own statuses.
        if (input < 0 || output < 0 || dup2(input, 0) < 0 || dup2(output, 1) < 0
            || dup2(errFd, 2) < 0)
            _exit(126);
        // The test runner's own signal settings do not pass on.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        for (const int signal : { SIGINT, SIGTERM, SIGHUP, SIGXFSZ, SIGPIPE })
            std::signal(signal, SIG_DFL);
        if (folder != nullptr && chdir(folder) != 0)
            _exit(126);
        // Under a limit on open files only the three standard ones stay open, so that the limit
        // means the same whatever the test runner left open.
        if (call.descriptorLimit && close_range(3, ~0U, 0) != 0)
            _exit(126);
        // The limits and any change of user come last, so the opens, dup2 calls and chdir above
        // all run without them.
        if (!restrictChild(call.fileSizeLimit, call.addressSpaceLimit, call.descriptorLimit,
                call.processLimit))
            _exit(126);
        execve(program, argv, envp);
        _exit(127);
    }

} // namespace

CliProcess::CliProcess(const CliCall& call)
    : outFd(captureFile("cli-stdout"))
    , errFd(captureFile("cli-stderr"))
{
    const std::string program = std::string(BRINDLECAST_BIN_DIR) + "/" + call.program;
    std::vector<std::string> argumentTexts { program };
    argumentTexts.insert(argumentTexts.end(), call.arguments.begin(), call.arguments.end());
    std::vector<std::string> environmentTexts = childEnvironment(call.environment);
    std::vector<char*> argv = pointers(argumentTexts);
    std::vector<char*> envp = pointers(environmentTexts);
    const std::string folder = call.workingFolder.string();

    // becomeCli never returns, so only the parent leaves the constructor; argv, envp and folder
    // stay valid in the child's copy of memory until execve.
    pid = fork();
    if (pid < 0)
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid == 0)
        becomeCli(program.c_str(), argv.data(), envp.data(),
            folder.empty() ? nullptr : folder.c_str(), call, outFd, errFd);
}

CliProcess::~CliProcess()
{
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    close(outFd);
    close(errFd);
}

bool CliProcess::finished()
{
    if (pid < 0)
        return true;
    // With WNOHANG the call returns 0 while the child runs, and EINTR counts as still running; on
    // reaping, status and usage are filled in for wait.
    const pid_t ended = wait4(pid, &status, WNOHANG, &usage);
    if (ended < 0 && errno != EINTR)
        throw std::runtime_error(std::string("wait4: ") + std::strerror(errno));
    // A pid of -1 marks the child as reaped, so signal(), the destructor and later calls leave it
    // alone.
    if (ended == pid)
        pid = -1;
    return pid < 0;
}

void CliProcess::signal(int signal)
{
    if (pid > 0)
        kill(pid, signal);
}

CliOutcome CliProcess::wait(std::chrono::seconds timeout)
{
    CliOutcome outcome;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!finished()) {
        // Past the deadline the child is killed and reaped with a blocking wait4, so status and
        // usage still describe it; outcome.signal then reads 9.
        if (std::chrono::steady_clock::now() > deadline) {
            outcome.timedOut = true;
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            pid = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    outcome.exited = !outcome.timedOut && WIFEXITED(status);
    outcome.exitStatus = outcome.exited ? WEXITSTATUS(status) : -1;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    outcome.peakKiB = usage.ru_maxrss;
    // The captures are read only after the child has been reaped, so both are complete.
    outcome.out = readCapture(outFd);
    outcome.err = readCapture(errFd);
    return outcome;
}

CliOutcome runCli(const CliCall& call)
{
    return CliProcess(call).wait();
}

// getline drops each '\n', so a final newline adds no empty last line.
std::vector<std::string> CliOutcome::outLines() const
{
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string CliOutcome::describe() const
{
    std::ostringstream text;
    if (timedOut)
        text << "timed out; ";
    if (exited)
        text << "exit status " << exitStatus;
    else
        text << "killed by signal " << signal;
    text << ", peak " << peakKiB << " KiB\n--- stdout\n" << out << "--- stderr\n" << err;
    return text.str();
}

} // namespace brindlecast::reliability
