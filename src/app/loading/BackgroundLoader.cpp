/*
 * Runs a loader's work on the Qt thread pool and carries what it reports back to the loader's
 * thread through a mailbox shared with every load. begin gives each load the next generation
 * number. A report is queued only while the receiver is set and the generation still matches, and
 * it is checked again when it runs. A final report or a failure also ends the load, clearing the
 * loading flag and emitting loaded.
 */
#include "app/loading/BackgroundLoader.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <exception>
#include <mutex>

namespace brindlecast::app
{

// Shared by the loader and its loads: the loads post through it only while the loader lives.
struct BackgroundLoader::Mailbox {
    std::mutex mutex;
    BackgroundLoader* receiver = nullptr;
    std::atomic<quint64> generation { 0 };

    // The destructor takes the same mutex, so a receiver it has cleared is never passed to
    // invokeMethod.
    void post(quint64 load, std::function<void(BackgroundLoader&)> report, bool last)
    {
        const std::lock_guard lock(mutex);
        if (receiver == nullptr || generation != load)
            return;
        BackgroundLoader* loader = receiver;
        QMetaObject::invokeMethod(
            loader,
            [this, loader, load, report = std::move(report), last] {
                // Checked again on the loader's thread, because abandon() or a newer begin() may
                // have raised the generation after the report was queued.
                if (generation != load)
                    return;
                report(*loader);
                if (last)
                    loader->end();
            },
            Qt::QueuedConnection);
    }
};

BackgroundLoader::Load::Load(std::shared_ptr<Mailbox> box, quint64 load)
    : mailbox(std::move(box))
    , generation(load)
{
}

bool BackgroundLoader::Load::abandoned() const
{
    return mailbox->generation != generation;
}

void BackgroundLoader::Load::report(std::function<void()> report) const
{
    mailbox->post(
        generation, [report = std::move(report)](BackgroundLoader&) { report(); }, false);
}

void BackgroundLoader::Load::finish(std::function<void()> report) const
{
    mailbox->post(
        generation, [report = std::move(report)](BackgroundLoader&) { report(); }, true);
}

void BackgroundLoader::Load::fail(const QString& what) const
{
    mailbox->post(
        generation, [what](BackgroundLoader& loader) { emit loader.failed(what); }, true);
}

BackgroundLoader::BackgroundLoader(QObject* parent)
    : QObject(parent)
    , mailbox(std::make_shared<Mailbox>())
{
    mailbox->receiver = this;
}

// With the receiver cleared, every later post returns at once, and the raised generation drops
// reports that are already queued.
BackgroundLoader::~BackgroundLoader()
{
    const std::lock_guard lock(mailbox->mutex);
    mailbox->receiver = nullptr;
    ++mailbox->generation;
}

BackgroundLoader::Load BackgroundLoader::begin()
{
    loading = true;
    return Load(mailbox, ++mailbox->generation);
}

void BackgroundLoader::run(const Load& load, std::function<void()> work)
{
    // An exception derived from std::exception becomes a failure report, with its message read as
    // local 8-bit text.
    latest = QtConcurrent::run([load, work = std::move(work)] {
        try {
            work();
        } catch (const std::exception& error) {
            load.fail(QString::fromLocal8Bit(error.what()));
        }
    });
}

void BackgroundLoader::abandon()
{
    ++mailbox->generation;
    loading = false;
}

void BackgroundLoader::finish()
{
    if (!loading)
        return;
    // Blocks until the worker returns, then runs this object's queued meta-calls at once, so the
    // reports already posted, including a final one and loaded, run before finish returns.
    latest.waitForFinished();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void BackgroundLoader::end()
{
    loading = false;
    emit loaded();
}

} // namespace brindlecast::app
