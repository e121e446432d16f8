#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace brindlecast::app
{

// Where a run on a worker thread waits for the user-interface thread: while a question holds
// it, and until a progress step it handed over has been shown. Abandoning releases every wait
// for good, so that the run can be joined without serving the window's events.
class RunGate
{
public:
    // User-interface thread.
    void hold();
    void resume();
    void abandon();
    void markShown(std::uint64_t ticket);

    // Worker thread.
    void waitWhileHeld();
    // A number for the next step handed over; waitShown(ticket) returns once it was shown.
    std::uint64_t nextTicket();
    void waitShown(std::uint64_t ticket);

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool abandoned = false;
    std::uint64_t handedOver = 0;
    std::uint64_t shown = 0;
};

} // namespace brindlecast::app
