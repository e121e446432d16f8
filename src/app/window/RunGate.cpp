/*
 * Keeps the flags and counters under one mutex and notifies all waiters after each releasing
 * change, so a worker blocked in waitWhileHeld or waitShown rechecks its condition; abandoned is
 * never cleared.
 */
#include "app/window/RunGate.h"

#include <algorithm>

namespace brindlecast::app
{

void RunGate::hold()
{
    const std::lock_guard lock(mutex);
    held = true;
}

void RunGate::resume()
{
    {
        const std::lock_guard lock(mutex);
        held = false;
    }
    changed.notify_all();
}

void RunGate::abandon()
{
    {
        const std::lock_guard lock(mutex);
        abandoned = true;
    }
    changed.notify_all();
}

void RunGate::markShown(std::uint64_t ticket)
{
    {
        const std::lock_guard lock(mutex);
        // Shown only rises: marking 5 after 7 keeps 7, and marking 5 releases waits on any ticket
        // up to 5.
        shown = std::max(shown, ticket);
    }
    changed.notify_all();
}

void RunGate::waitWhileHeld()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !held || abandoned; });
}

std::uint64_t RunGate::nextTicket()
{
    const std::lock_guard lock(mutex);
    return ++handedOver;
}

void RunGate::waitShown(std::uint64_t ticket)
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this, ticket] { return shown >= ticket || abandoned; });
}

} // namespace brindlecast::app
