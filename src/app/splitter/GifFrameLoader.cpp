#include "app/splitter/GifFrameLoader.h"

#include "app/paths/PathText.h"
#include "app/splitter/FramePicture.h"
#include "imaging/GifFrameReader.h"
#include "imaging/GifImage.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <new>

namespace brindlecast::app
{

GifFrameLoader::GifFrameLoader(QObject* parent)
    : QObject(parent)
{
}

GifFrameLoader::~GifFrameLoader()
{
    // The workers post to this object: they must be gone before it is.
    stop();
    for (const auto& thread : abandoned)
        thread->wait();
}

void GifFrameLoader::start(const QString& path)
{
    stop();
    dropEndedThreads();
    const quint64 load = currentLoad;
    running.reset(QThread::create([this, load, path] { readFrames(load, path); }));
    running->start();
}

void GifFrameLoader::stop()
{
    ++currentLoad;
    if (running) {
        running->requestInterruption();
        abandoned.push_back(std::move(running));
    }
}

void GifFrameLoader::finish()
{
    if (!running)
        return;
    running->wait();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void GifFrameLoader::endRunning()
{
    // The worker's last report comes just before its end.
    running->wait();
    running.reset();
}

void GifFrameLoader::dropEndedThreads()
{
    std::erase_if(abandoned, [](const auto& thread) { return thread->isFinished(); });
}

template <typename Report> void GifFrameLoader::deliver(quint64 load, Report report)
{
    QMetaObject::invokeMethod(
        this,
        [this, load, report = std::move(report)] {
            if (load == currentLoad)
                report();
        },
        Qt::QueuedConnection);
}

void GifFrameLoader::reportFailure(quint64 load, const std::string& message)
{
    deliver(load, [this, text = PathText(message)] {
        endRunning();
        emit loadFailed(text);
    });
}

void GifFrameLoader::readFrames(quint64 load, const QString& path)
{
    try {
        readEveryFrame(load, PathBytes(path));
    } catch (const std::bad_alloc&) {
        reportFailure(load, PathBytes(path) + ": out of memory");
    }
}

void GifFrameLoader::readEveryFrame(quint64 load, const std::string& path)
{
    auto reader = imaging::GifFrameReader::open(path);
    if (!reader)
        return reportFailure(load, reader.error());
    const imaging::GifScreen& screen = reader.value().screen();
    deliver(load,
        [this, width = screen.width, height = screen.height] { emit screenRead(width, height); });
    imaging::HeldGifFramesTally tally;
    while (!QThread::currentThread()->isInterruptionRequested()) {
        const int index = reader.value().framesRead();
        auto frame = reader.value().next();
        if (!frame)
            return reportFailure(load, frame.error());
        if (!frame.value())
            break;
        if (auto held = tally.add(reader.value().name(), frame.value()->raster.size()); !held)
            return reportFailure(load, held.error());
        deliver(load, [this, index, picture = FramePicture(*frame.value(), screen.globalColorMap)] {
            emit frameLoaded(index, picture);
        });
    }
    deliver(load, [this] {
        endRunning();
        emit loadFinished();
    });
}

} // namespace brindlecast::app
