#pragma once

#include "app/loading/BackgroundLoader.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <string>

namespace brindlecast::app
{

// Reads the frames of a GIF file one at a time off the user-interface thread and reports each
// picture as soon as it is decoded, so that the window stays responsive and shows the first
// frames of a long animation at once. Reports arrive on the loader's thread, in frame order.
// Starting a new load or stopping abandons the running one: nothing more of it is reported,
// and its reading ends after the frame it is decoding.
class GifFrameLoader final : public QObject
{
    Q_OBJECT
public:
    explicit GifFrameLoader(QObject* parent = nullptr);

    void start(const QString& path);
    void stop();
    bool loading() const { return loader.isLoading(); }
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
    // The load's work: every frame, or the failure that stops the reading; empty when every
    // frame was read. It may outlive `owner`, which only its reports touch.
    static std::string readEveryFrame(
        GifFrameLoader* owner, const BackgroundLoader::Load& load, const std::string& path);

    BackgroundLoader loader;
};

} // namespace brindlecast::app
