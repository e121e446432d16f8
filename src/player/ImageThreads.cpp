#include "player/ImageThreads.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <future>
#include <system_error>
#include <thread>
#include <vector>

namespace brindlecast::player
{
namespace
{

    // How many threads, up to `wanted`, can run at the same time: each waits until all are
    // started, so that every one counts against the limits while the next is asked for.
    int StartableThreads(int wanted)
    {
        std::promise<void> go;
        const std::shared_future<void> started = go.get_future().share();
        std::vector<std::thread> threads;
        try {
            threads.reserve(static_cast<std::size_t>(wanted));
            while (static_cast<int>(threads.size()) < wanted)
                threads.emplace_back([started] { started.wait(); });
        } catch (const std::system_error&) {
        } catch (const std::bad_alloc&) {
        }
        go.set_value();
        for (std::thread& thread : threads)
            thread.join();
        return static_cast<int>(threads.size());
    }

} // namespace

bool KeepImageThreadsToWhatCanStart()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int startable = StartableThreads(std::max(pool->maxThreadCount(), 1));
    if (startable == 0)
        return false;
    pool->setMaxThreadCount(std::min(pool->maxThreadCount(), startable));
    return true;
}

} // namespace brindlecast::player
