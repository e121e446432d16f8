#pragma once

#include <QObject>
#include <QString>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

class QThread;

namespace brindlecast::app
{

class CancelRequest;

// One Split All: a worker thread reads the source once, a frame at a time, and writes each
// frame to the file the window names for it. For every frame read it reports frameRead and
// waits for the window's saveAs (a target, or an empty name to skip the frame), so that a name
// asked through a dialog is never late and a question about cancelling holds the run. Reports
// arrive on the run's thread, in frame order. The run stops at the first failure, at the end
// of the source, or before the next frame once `cancel` is requested; files written by then
// stay.
class FrameSplitRun final : public QObject
{
    Q_OBJECT
public:
    FrameSplitRun(
        const QString& sourcePath, const CancelRequest& cancel, QObject* parent = nullptr);
    // Stops the worker after the frame it is writing and waits for it.
    ~FrameSplitRun() override;

    void start();
    // The window's answer to frameRead(index): write it to `target`, or skip it when empty.
    void saveAs(int index, const QString& target);
    // Ends the run before the next frame, also while it waits for an answer.
    void stop();

signals:
    // Frame `index` (from 0) is read; `percent` of the source is read so far.
    void frameRead(int index, int percent);
    void frameSaved(int index, const QString& target);
    // The source could not be read or a frame not written; the message names the file.
    void failed(const QString& message);
    // The last report of the run, whichever way it ended.
    void finished();

private:
    void work();
    void splitEveryFrame();
    // Blocks the worker until the window answers for frame `index`; nothing when stopping.
    std::optional<QString> awaitTarget(int index);
    bool stopping() const;
    template <typename Report> void deliver(Report report);

    const QString source;
    const CancelRequest& cancelRequest;
    std::unique_ptr<QThread> worker;

    mutable std::mutex mutex;
    std::condition_variable answered;
    std::optional<std::pair<int, QString>> answer;
    bool stopRequested = false;
};

} // namespace brindlecast::app
