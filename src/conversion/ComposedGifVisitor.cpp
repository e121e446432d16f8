/*
 * Wraps the GIF frame walk so that each visit also receives the frame as composed onto the screen,
 * along with its delay and number. One composer is made from the first frame's screen and then fed
 * every later frame in order, so it carries state from frame to frame. If the composer cannot be
 * made, an exception ends the walk and becomes an ImageRefused error.
 */
#include "conversion/ComposedGifVisitor.h"

#include "conversion/GifFrameVisitor.h"
#include "imaging/GifAnimationComposer.h"

#include <optional>

namespace brindlecast
{

namespace
{
    // Ends the reading from inside a visit; caught below and given back as the error.
    struct ScreenRefused {
        std::string text;
    };
} // namespace

Result<int> VisitComposedGifFrames(const std::string& path,
    const std::function<void(const ComposedGifVisit&)>& visit, CompressionPool* pool)
{
    std::optional<imaging::GifAnimationComposer> composer;
    try {
        return VisitGifFrames(
            path,
            [&](const GifFrameVisit& frame) {
                // The composer is made on the first visit only, because the screen is known only
                // then; later frames reuse it.
                if (!composer) {
                    auto made = imaging::GifAnimationComposer::create(frame.screen);
                    if (!made)
                        throw ScreenRefused { path + ": " + made.error().detail };
                    composer.emplace(std::move(made).value());
                }
                // A frame without a graphic control block is given a delay of 0.
                const int delay
                    = frame.frame.graphicControl ? frame.frame.graphicControl->delay : 0;
                visit({ frame.screen, composer->compose(frame.frame), delay, frame.number,
                    frame.onlyFrame });
            },
            pool);
    } catch (const ScreenRefused& refused) {
        return Error { ErrorCode::ImageRefused, refused.text };
    }
}

} // namespace brindlecast
