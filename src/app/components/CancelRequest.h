#pragma once

#include <atomic>

namespace brindlecast::app
{

// A run's cancel request: set by the progress dialog on the user-interface thread, cleared when
// a run starts and polled by the run on whatever thread it works.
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
