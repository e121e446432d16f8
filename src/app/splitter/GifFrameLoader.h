#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class QThread;

namespace brindlecast::app
{

// Reads the frames of a GIF file one at a time on a worker thread and reports each picture
// as soon as it is decoded, so that the window stays responsive and shows the first frames of
// a long animation at once. Reports arrive on the loader's thread, in frame order. Starting a
// new load or stopping abandons the running one: nothing more of it is reported, and its
// thread ends after the frame it is decoding.
class GifFrameLoader final : public QObject
{
    Q_OBJECT
public:
    explicit GifFrameLoader(QObject* parent = nullptr);
    ~GifFrameLoader() override;

    void start(const QString& path);
    void stop();
    bool loading() const { return running != nullptr; }
    // Waits for the running load and reports the rest of it before returning.
    void finish();

signals:
    // The logical screen size, before the first frame.
    void screenRead(int width, int height);
    void frameLoaded(int index, const QImage& picture);
    // The file could not be read (further); the message names the file and the cause.
    void loadFailed(const QString& message);
    void loadFinished();

private:
    // The worker's body: every frame, or the failure that stops the reading.
    void readFrames(quint64 load, const QString& path);
    void readEveryFrame(quint64 load, const std::string& path);
    void reportFailure(quint64 load, const std::string& message);
    // Runs `report` on the loader's thread, unless load `load` has been abandoned by then.
    template <typename Report> void deliver(quint64 load, Report report);
    void endRunning();
    void dropEndedThreads();

    quint64 currentLoad = 0;
    std::unique_ptr<QThread> running;
    std::vector<std::unique_ptr<QThread>> abandoned;
};

} // namespace brindlecast::app
