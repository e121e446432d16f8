#pragma once

#include "app/window/CancelRequest.h"
#include "app/window/RunGate.h"
#include "app/window/WindowRunHost.h"
#include "project/Project.h"

#include <QObject>
#include <functional>
#include <memory>

class QThread;

namespace brindlecast::app
{

// One conversion run of the window: it owns the worker thread that converts a copy of the
// project, the cancel request, and the outcome the run leaves. Progress and status reach the
// user-interface thread as signals; the progress dialog and the status bar connect to them.
// While the cancel question is open (holdForQuestion) the run waits before its next image.
// Destroying a run that still goes cancels it and joins its thread without serving events.
class ConversionRun final : public QObject
{
    Q_OBJECT
public:
    ConversionRun(Project project, RunSettings settings, QObject* parent = nullptr);
    ~ConversionRun() override;

    void start();
    bool isRunning() const { return running; }
    // Serves the user-interface thread's events until the run has finished.
    void waitForFinished();
    // What the run left; complete once `finished` has been emitted.
    const RunOutcome& outcome() const { return ended; }

    void requestCancel();
    // The cancel question opened: the run waits before its next image until it is answered.
    void holdForQuestion();
    void questionAnswered(bool cancel);

    // For the run's host, on the worker thread: runs `show` on the user-interface thread;
    // `wait` holds the worker until it has run.
    void showOnWindow(std::function<void(ConversionRun&)> show, bool wait);
    // Returns once no question holds the run.
    void waitForQuestions() { gate.waitWhileHeld(); }
    bool cancelRequested() const { return cancel.isRequested(); }

signals:
    void progressStarted(int maximum, const QString& percentText);
    void progressStepped(int position, const QString& percentText);
    void barMoved(int position);
    void progressEnded();
    void statusTextChanged(const QString& text);
    void finished();

private:
    void work();
    void end();

    Project project;
    RunSettings settings;
    RunOutcome ended;
    CancelRequest cancel;
    RunGate gate;
    std::unique_ptr<QThread> thread;
    bool running = false;
};

} // namespace brindlecast::app
