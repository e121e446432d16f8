#include "player/PoolThreads.h"

#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <sys/mman.h>
#include <vector>

namespace brindlecast::player
{
namespace
{

    // The stacks of the probe's threads are its own, of the size Qt's threads take by default,
    // and unmapped after: stacks the C library kept for reuse would narrow the address space
    // left for the program.
    struct ProbeThread {
        pthread_t id {};
        void* stack = nullptr;
    };

    struct StartSignal {
        std::mutex mutex;
        std::condition_variable changed;
        bool go = false;
    };

    void* WaitForAll(void* shared)
    {
        auto* start = static_cast<StartSignal*>(shared);
        std::unique_lock lock(start->mutex);
        start->changed.wait(lock, [start] { return start->go; });
        return nullptr;
    }

    std::size_t DefaultStackSize()
    {
        pthread_attr_t defaults;
        std::size_t size = 0;
        pthread_attr_init(&defaults);
        pthread_attr_getstacksize(&defaults, &size);
        pthread_attr_destroy(&defaults);
        return size;
    }

    // How many threads, up to `wanted`, can run at the same time: each waits until all are
    // started, so that every one counts against the limits while the next is asked for.
    int StartableThreads(int wanted)
    {
        const std::size_t stackSize = DefaultStackSize();
        StartSignal start;
        std::vector<ProbeThread> threads;
        threads.reserve(static_cast<std::size_t>(wanted));
        while (static_cast<int>(threads.size()) < wanted) {
            ProbeThread thread;
            thread.stack = ::mmap(nullptr, stackSize, PROT_READ | PROT_WRITE,
                MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
            if (thread.stack == MAP_FAILED)
                break;
            pthread_attr_t attributes;
            pthread_attr_init(&attributes);
            pthread_attr_setstack(&attributes, thread.stack, stackSize);
            const int created = pthread_create(&thread.id, &attributes, WaitForAll, &start);
            pthread_attr_destroy(&attributes);
            if (created != 0) {
                ::munmap(thread.stack, stackSize);
                break;
            }
            threads.push_back(thread);
        }
        {
            std::lock_guard lock(start.mutex);
            start.go = true;
        }
        start.changed.notify_all();
        for (const ProbeThread& thread : threads) {
            pthread_join(thread.id, nullptr);
            ::munmap(thread.stack, stackSize);
        }
        return static_cast<int>(threads.size());
    }

    // Far more than starting a thread takes, even on a loaded machine.
    constexpr int kStartWaitMs = 10000;

} // namespace

bool StartPoolThreadsForTheWholeRun()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int startable = StartableThreads(std::max(pool->maxThreadCount(), 1));
    if (startable == 0)
        return false;
    pool->setMaxThreadCount(std::min(pool->maxThreadCount(), startable));
    pool->setExpiryTimeout(-1);
    // Each thread holds its first task until all are running, so that the pool makes them all
    // rather than reuse the first. Shared, in case a thread refused after all (the limits
    // moved since they were counted) leaves its task to run late.
    struct Start {
        QSemaphore running;
        QSemaphore release;
    };
    const auto start = std::make_shared<Start>();
    const int threads = pool->maxThreadCount();
    for (int i = 0; i < threads; ++i)
        pool->start([start] {
            start->running.release();
            start->release.acquire();
        });
    const bool allRunning = start->running.tryAcquire(threads, kStartWaitMs);
    start->release.release(threads);
    return allRunning;
}

} // namespace brindlecast::player
