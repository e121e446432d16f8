#include "fileio/TemporaryFileRegistry.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <unistd.h>
#include <vector>

namespace brindlecast::fileio
{
namespace
{

    // Enough for every movie, frame and project file one process writes at a time.
    constexpr int kSlots = 64;

    enum SlotState : int { kFree, kFilling, kRegistered };

    struct Slot {
        std::atomic<int> state { kFree };
        char path[PATH_MAX] {};
    };

    // Fixed storage: a signal handler may neither allocate nor take locks.
    Slot slots[kSlots];

    static_assert(std::atomic<int>::is_always_lock_free);

    void onTerminatingSignal(int signal)
    {
        endAfterRemovingTemporaryFiles(signal);
    }

    // Handled (not ignored), so that a write to a closed pipe fails with EPIPE and is reported,
    // while a program this one starts gets the default action back.
    void onBrokenPipe(int) { }

    // Every signal whose default action ends the process and that a handler can catch, but
    // SIGPIPE and SIGXFSZ, which become write errors.
    std::vector<int> terminatingSignals()
    {
        std::vector<int> signals { SIGHUP, SIGINT, SIGQUIT, SIGTRAP, SIGUSR1, SIGUSR2, SIGALRM,
            SIGTERM, SIGSTKFLT, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSYS };
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        // The sanitizers report these faults themselves.
        signals.insert(signals.end(), { SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV });
#endif
        for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal)
            signals.push_back(signal);
        return signals;
    }

    // A signal ignored from the start (nohup, a background job) stays ignored.
    void handleUnlessIgnored(int signal, void (*handler)(int))
    {
        struct sigaction earlier {
        };
        if (::sigaction(signal, nullptr, &earlier) != 0 || earlier.sa_handler == SIG_IGN)
            return;
        struct sigaction action {
        };
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }

} // namespace

int registerTemporaryFile(const char* path)
{
    const std::size_t length = std::strlen(path);
    if (length >= PATH_MAX)
        return -1;
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (slots[i].state.compare_exchange_strong(expected, kFilling)) {
            std::memcpy(slots[i].path, path, length + 1);
            slots[i].state.store(kRegistered);
            return i;
        }
    }
    return -1;
}

void unregisterTemporaryFile(int slot)
{
    if (slot >= 0 && slot < kSlots)
        slots[slot].state.store(kFree);
}

void removeRegisteredTemporaryFiles()
{
    for (Slot& slot : slots)
        if (slot.state.load() == kRegistered)
            ::unlink(slot.path);
}

void endAfterRemovingTemporaryFiles(int signal)
{
    removeRegisteredTemporaryFiles();
    // The signal stays blocked while its handler runs, so the raised one ends the process as
    // soon as the handler returns.
    struct sigaction defaultAction {
    };
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    ::sigaction(signal, &defaultAction, nullptr);
    ::raise(signal);
}

int endForWantOfMemory(const char* program)
{
    removeRegisteredTemporaryFiles();
    std::fputs(program, stderr);
    std::fputs(": out of memory\n", stderr);
    return 1;
}

void endForWantOfMemoryWhenUncaught(const char* program)
{
    static const char* ending = nullptr;
    ending = program;
    std::set_terminate([] {
        if (const std::exception_ptr escaped = std::current_exception()) {
            try {
                std::rethrow_exception(escaped);
            } catch (const std::bad_alloc&) {
                std::_Exit(endForWantOfMemory(ending));
            } catch (...) {
            }
        }
        std::abort();
    });
}

void removeTemporaryFilesOnTermination()
{
    for (const int signal : terminatingSignals())
        handleUnlessIgnored(signal, onTerminatingSignal);
    handleUnlessIgnored(SIGPIPE, onBrokenPipe);
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace brindlecast::fileio
