/*
 * Runs one project conversion on a worker thread and brings its outcome back to the user-interface
 * thread. start creates the thread around work, which fills the outcome and then queues end onto
 * the object's own thread; end joins the thread, clears running and emits finished. The cancel
 * request and the gate are shared by both threads: the gate pauses the worker while a question is
 * open, and it lets showOnWindow hand closures to the window, optionally holding the worker until
 * they have run.
 */
#include "app/window/ConversionRun.h"

#include "conversion/ConversionModes.h"

#include <QEventLoop>
#include <QThread>

namespace brindlecast::app
{

ConversionRun::ConversionRun(Project runProject, RunSettings runSettings, QObject* parent)
    : QObject(parent)
    , project(std::move(runProject))
    , settings(std::move(runSettings))
{
}

ConversionRun::~ConversionRun()
{
    if (!thread)
        return;
    // Cancelling and abandoning the gate come before the join, so that the worker is asked to stop
    // and let go of the gate before wait blocks on it.
    cancel.request();
    gate.abandon();
    thread->wait();
}

void ConversionRun::start()
{
    running = true;
    thread.reset(QThread::create([this] { work(); }));
    thread->start();
}

void ConversionRun::work()
{
    WindowRunHost host(*this, settings, ended);
    // The core turns what a run meets into report lines; should anything still escape, the
    // window says so rather than end.
    try {
        ended.report = ConvertProject(project, host);
    } catch (const std::exception& error) {
        ended.stopped = error.what();
    } catch (...) {
        ended.stopped = "unknown error";
    }
    QMetaObject::invokeMethod(this, &ConversionRun::end, Qt::QueuedConnection);
}

void ConversionRun::end()
{
    // Queuing this call is the last thing work does, so the join here returns promptly.
    thread->wait();
    running = false;
    emit finished();
}

void ConversionRun::waitForFinished()
{
    if (!running)
        return;
    QEventLoop loop;
    connect(this, &ConversionRun::finished, &loop, &QEventLoop::quit);
    loop.exec();
}

void ConversionRun::requestCancel()
{
    cancel.request();
}

void ConversionRun::holdForQuestion()
{
    gate.hold();
}

void ConversionRun::questionAnswered(bool cancelIt)
{
    if (cancelIt)
        cancel.request();
    gate.resume();
}

void ConversionRun::showOnWindow(std::function<void(ConversionRun&)> show, bool wait)
{
    const std::uint64_t ticket = gate.nextTicket();
    QMetaObject::invokeMethod(
        this,
        [this, ticket, show = std::move(show)] {
            show(*this);
            gate.markShown(ticket);
        },
        Qt::QueuedConnection);
    if (wait)
        gate.waitShown(ticket);
}

} // namespace brindlecast::app
