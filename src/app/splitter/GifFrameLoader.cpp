/*
 * Starts readEveryFrame as a BackgroundLoader job. The job opens the file, reports the screen
 * size, and then decodes frames until the end of the file, a failure or abandonment, reporting
 * each frame as a picture. Its string result is empty on success, and the completion callback
 * turns that result into loadFinished or loadFailed.
 */
#include "app/splitter/GifFrameLoader.h"

#include "app/paths/PathText.h"
#include "app/splitter/FramePicture.h"
#include "imaging/GifFrameReader.h"
#include "imaging/GifImage.h"

#include <new>

namespace brindlecast::app
{

GifFrameLoader::GifFrameLoader(QObject* parent)
    : QObject(parent)
{
}

void GifFrameLoader::start(const QString& path)
{
    loader.start<std::string>(
        [this, name = PathBytes(path)](const BackgroundLoader::Load& load) -> std::string {
            try {
                return readEveryFrame(this, load, name);
            } catch (const std::bad_alloc&) {
                // Running out of memory becomes an ordinary failure message that names the file.
                return name + ": out of memory";
            }
        },
        [this](const std::string& failure) {
            // Empty means every frame was read; any other text is the failure message.
            if (failure.empty())
                emit loadFinished();
            else
                emit loadFailed(PathText(failure));
        });
}

void GifFrameLoader::stop()
{
    loader.abandon();
}

void GifFrameLoader::finish()
{
    loader.finish();
}

// Runs on the worker. The reports arrive only while the load is the latest, and so while
// `owner` lives.
std::string GifFrameLoader::readEveryFrame(
    GifFrameLoader* owner, const BackgroundLoader::Load& load, const std::string& path)
{
    auto reader = imaging::GifFrameReader::open(path);
    if (!reader)
        return reader.error().detail;
    const imaging::GifScreen& screen = reader.value().screen();
    // The screen size goes out before any frame, so the grid can size the tiles first.
    load.report([owner, width = screen.width, height = screen.height] {
        emit owner->screenRead(width, height);
    });
    imaging::HeldGifFramesTally tally;
    while (!load.abandoned()) {
        // Taken before next, so this is the index, from 0, of the frame about to be read.
        const int index = reader.value().framesRead();
        auto frame = reader.value().next();
        if (!frame)
            return frame.error().detail;
        // An empty result from next marks the end of the source.
        if (!frame.value())
            break;
        // Each frame's raster size is added to the tally; a refusal ends the load with the tally's
        // message.
        if (auto held = tally.add(reader.value().name(), frame.value()->raster.size()); !held)
            return held.error().detail;
        // The displayable picture is built on the worker, using the global colour map.
        load.report([owner, index, picture = FramePicture(*frame.value(), screen.globalColorMap)] {
            emit owner->frameLoaded(index, picture);
        });
    }
    return {};
}

} // namespace brindlecast::app
