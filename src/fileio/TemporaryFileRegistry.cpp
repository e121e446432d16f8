#include "fileio/TemporaryFileRegistry.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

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

void removeTemporaryFilesOnTermination()
{
    struct sigaction action {
    };
    action.sa_handler = onTerminatingSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : { SIGINT, SIGTERM, SIGHUP }) {
        // A signal ignored from the start (nohup, a background job) stays ignored.
        struct sigaction earlier {
        };
        if (::sigaction(signal, nullptr, &earlier) == 0 && earlier.sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    }
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace brindlecast::fileio
