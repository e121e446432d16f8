#include "swfwrite/CompressionPool.h"

#include <algorithm>
#include <system_error>

namespace brindlecast
{

CompressionPool::CompressionPool(unsigned threads, std::size_t window_, std::size_t byteBudget_)
    : window(std::max<std::size_t>(window_, 1))
    , byteBudget(byteBudget_)
{
    // A thread the system will not give (address space for its stack, a process limit) leaves
    // the pool smaller; throwing here would lose the threads already started.
    try {
        workers.reserve(std::max(threads, 1u));
        for (unsigned i = 0; i < std::max(threads, 1u); ++i)
            workers.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
}

CompressionPool::~CompressionPool()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    jobQueued.notify_all();
    for (auto& worker : workers)
        worker.join();
}

std::future<std::vector<U8>> CompressionPool::Submit(
    std::size_t inputBytes, const std::function<Job()>& makeJob)
{
    {
        std::unique_lock lock(mutex);
        jobFinished.wait(lock, [&] {
            return unfinished == 0
                || (unfinished < window && bytesInFlight + inputBytes <= byteBudget);
        });
        ++unfinished;
        bytesInFlight += inputBytes;
    }
    Pending pending;
    pending.inputBytes = inputBytes;
    try {
        pending.job = makeJob();
        auto result = pending.result.get_future();
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(pending));
        }
        jobQueued.notify_one();
        return result;
    } catch (...) {
        {
            std::lock_guard lock(mutex);
            --unfinished;
            bytesInFlight -= inputBytes;
        }
        jobFinished.notify_all();
        throw;
    }
}

void CompressionPool::WaitUntilIdle()
{
    std::unique_lock lock(mutex);
    jobFinished.wait(lock, [this] { return unfinished == 0; });
}

void CompressionPool::Work()
{
    // An idle worker allocates nothing: a thread's first allocation gives it a heap of its own,
    // address space that a process under a limit may not have to spare.
    for (;;) {
        std::unique_lock lock(mutex);
        jobQueued.wait(lock, [this] { return stopping || !queue.empty(); });
        if (queue.empty())
            return;
        Pending pending = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        Run(pending);
    }
}

void CompressionPool::Run(Pending& pending)
{
    // A failure inside the job (memory) travels to whoever waits for its result.
    try {
        pending.result.set_value(pending.job());
    } catch (...) {
        pending.result.set_exception(std::current_exception());
    }
    // The job's input goes now, not with the result the movie keeps until it is written.
    pending.job = nullptr;
    {
        std::lock_guard lock(mutex);
        --unfinished;
        bytesInFlight -= pending.inputBytes;
    }
    jobFinished.notify_all();
}

} // namespace brindlecast
