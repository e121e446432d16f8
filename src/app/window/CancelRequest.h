#pragma once

#include <atomic>

namespace brindlecast::app
{

// A run's cancel request: set on the user-interface thread when the user confirms the cancel,
// polled by the run on its worker thread, cleared when a reused owner starts its next run.
class CancelRequest
{
public:
    void request() noexcept { requested.store(true); }
    void clear() noexcept { requested.store(false); }
    bool isRequested() const noexcept { return requested.load(); }

private:
    std::atomic<bool> requested { false };
};

} // namespace brindlecast::app
