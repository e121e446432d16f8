// Reads arbitrary bytes as a movie and, when they read, draws its first frame and looks for a
// button in the middle of it, as the player does on loading a movie.
#include "player/MovieRenderer.h"
#include "swfread/SwfMovie.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto movie = brindlecast::swfread::readSwfBytes(
        { data, size }, "fuzz", brindlecast::swfread::SwfReadMode::ForPlaying);
    if (!movie)
        return 0;
    brindlecast::player::MovieRenderer renderer(std::move(movie).value());
    const auto frame = renderer.render(0);
    if (!frame.image.isNull())
        (void)renderer.buttonAt(0, QPointF(frame.image.width() / 2.0, frame.image.height() / 2.0));
    (void)renderer.contentBounds(0);
    return 0;
}
