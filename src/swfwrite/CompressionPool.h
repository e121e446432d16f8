#pragma once

#include "swfwrite/SwfTypes.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace brindlecast
{

// Worker threads that compress bitmaps while the movie is still being assembled. Each job owns
// its input and gives its bytes through a future, which the tag waits for only when the movie
// is written; the job, and so its input, is released as soon as it has run. Two bounds keep the
// inputs held by the pool a fixed amount of memory however long the movie and however many the
// threads: at most `window` jobs, and at most `byteBudget` bytes of input, are queued or running
// at once. Submit waits for room first. The pool touches no state of the writer (character ids,
// streams), so ids and output bytes are those of a run without it.
class CompressionPool
{
public:
    using Job = std::function<std::vector<U8>()>;

    // Starts up to `threads` workers; when the system refuses a thread (memory, process limits),
    // the pool keeps those it has, possibly none (see Threads).
    CompressionPool(unsigned threads, std::size_t window, std::size_t byteBudget);
    // Runs the jobs already submitted to their end, then stops the threads.
    ~CompressionPool();
    CompressionPool(const CompressionPool&) = delete;
    CompressionPool& operator=(const CompressionPool&) = delete;

    // Waits until one more job and `inputBytes` fit, then calls `makeJob` on the caller's thread,
    // so that the job's input (typically a copy) exists only once there is room for it. A job of
    // more than ByteBudget() bytes waits until the pool is empty. Needs at least one worker.
    std::future<std::vector<U8>> Submit(
        std::size_t inputBytes, const std::function<Job()>& makeJob);
    // Waits until every job submitted has run.
    void WaitUntilIdle();

    std::size_t Window() const { return window; }
    std::size_t ByteBudget() const { return byteBudget; }
    std::size_t Threads() const { return workers.size(); }

private:
    struct Pending {
        Job job;
        std::size_t inputBytes = 0;
        std::promise<std::vector<U8>> result;
    };

    void Work();
    void Run(Pending& pending);

    const std::size_t window;
    const std::size_t byteBudget;
    std::mutex mutex;
    std::condition_variable jobQueued;
    std::condition_variable jobFinished;
    std::deque<Pending> queue;
    std::size_t unfinished = 0; // queued or running
    std::size_t bytesInFlight = 0; // their inputs
    bool stopping = false;
    std::vector<std::thread> workers;
};

} // namespace brindlecast
