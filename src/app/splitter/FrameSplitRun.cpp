/*
 * Runs one Split All on a worker thread that reads the GIF source frame by frame. For each frame
 * it posts frameRead to the run's thread and blocks until saveAs gives a target for that same
 * index, or until stop is called. The mutex guards the answer and the stop flag, and the condition
 * variable wakes the worker for either. Reports are queued invocations on the run, so they arrive
 * in the order they were posted, and finished is always posted last.
 */
#include "app/splitter/FrameSplitRun.h"

#include "app/paths/PathText.h"
#include "app/window/CancelRequest.h"
#include "imaging/GifFrameReader.h"
#include "imaging/GifFrameWriter.h"

#include <QThread>
#include <new>

namespace brindlecast::app
{

FrameSplitRun::FrameSplitRun(
    const QString& sourcePath, const CancelRequest& cancel, QObject* parent)
    : QObject(parent)
    , source(sourcePath)
    , cancelRequest(cancel)
{
}

FrameSplitRun::~FrameSplitRun()
{
    // Stop comes before the wait: a worker blocked in awaitTarget would otherwise never return,
    // and the wait would never end.
    stop();
    if (worker)
        worker->wait();
}

void FrameSplitRun::start()
{
    // The worker captures `this`; the destructor's wait keeps the run alive until work returns.
    worker.reset(QThread::create([this] { work(); }));
    worker->start();
}

void FrameSplitRun::saveAs(int index, const QString& target)
{
    {
        std::lock_guard lock(mutex);
        // A newer answer replaces one the worker has not taken yet; awaitTarget accepts it only
        // when its index is the frame being waited on.
        answer = std::make_pair(index, target);
    }
    answered.notify_one();
}

void FrameSplitRun::stop()
{
    {
        std::lock_guard lock(mutex);
        stopRequested = true;
    }
    answered.notify_one();
}

bool FrameSplitRun::stopping() const
{
    std::lock_guard lock(mutex);
    // A cancel from the window is checked only here, between frames; awaitTarget's wait wakes on
    // stop alone.
    return stopRequested || cancelRequest.isRequested();
}

template <typename Report> void FrameSplitRun::deliver(Report report)
{
    // Dropped when the run is gone by then.
    QMetaObject::invokeMethod(this, std::move(report), Qt::QueuedConnection);
}

std::optional<QString> FrameSplitRun::awaitTarget(int index)
{
    std::unique_lock lock(mutex);
    // Spurious wakeups and answers for another index keep the worker waiting.
    answered.wait(lock, [&] { return stopRequested || (answer && answer->first == index); });
    // Stop takes precedence over an answer that arrived at the same moment.
    if (stopRequested)
        return std::nullopt;
    QString target = std::move(answer->second);
    // Cleared so that the next frame's wait cannot take this answer.
    answer.reset();
    return target;
}

void FrameSplitRun::work()
{
    try {
        splitEveryFrame();
    } catch (const std::bad_alloc&) {
        // Finished still follows below, so the window gets it after a failure too.
        deliver([this, text = source + tr(": out of memory")] { emit failed(text); });
    }
    deliver([this] { emit finished(); });
}

void FrameSplitRun::splitEveryFrame()
{
    auto reader = imaging::GifFrameReader::open(PathBytes(source));
    if (!reader) {
        deliver([this, text = PathText(reader.error().detail)] { emit failed(text); });
        return;
    }
    while (!stopping()) {
        const int index = reader.value().framesRead();
        auto frame = reader.value().next();
        if (!frame) {
            deliver([this, text = PathText(frame.error().detail)] { emit failed(text); });
            return;
        }
        if (!frame.value())
            return;
        // Clamped to 1 so that a zero size cannot divide by zero; e.g. 300 of 1200 bytes read
        // gives 25.
        const auto size = std::max<std::uintmax_t>(reader.value().size(), 1);
        const int percent = int(reader.value().bytesRead() * 100 / size);
        deliver([this, index, percent] { emit frameRead(index, percent); });
        const std::optional<QString> target = awaitTarget(index);
        if (!target)
            return;
        // An empty target skips the frame: nothing is written, and the next frame is read.
        if (target->isEmpty())
            continue;
        const auto written
            = imaging::writeGifFrame(reader.value().screen(), *frame.value(), PathBytes(*target));
        if (!written) {
            deliver([this, text = PathText(written.error().detail)] { emit failed(text); });
            return;
        }
        deliver([this, index, saved = *target] { emit frameSaved(index, saved); });
    }
}

} // namespace brindlecast::app
