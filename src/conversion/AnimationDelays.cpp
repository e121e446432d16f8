/*
 * Collects the distinct stored delays of a GIF's frames by walking them without decoding pixels,
 * stopping at the end or the first failed read.
 */
#include "conversion/AnimationDelays.h"

#include "imaging/GifFrameReader.h"

namespace brindlecast
{

std::set<int> ReadAnimationDelays(const std::string& path)
{
    std::set<int> delays;
    auto reader = imaging::GifFrameReader::open(path);
    if (!reader)
        return delays;
    int frames = 0;
    while (true) {
        auto frame = reader.value().nextWithoutRaster();
        if (!frame || !frame.value())
            break;
        ++frames;
        const auto& control = frame.value()->graphicControl;
        delays.insert(control ? control->delay : 0);
    }
    // A set keeps one entry per distinct delay, so the count of frames, not the set size, decides
    // the single-frame case.
    if (frames < 2)
        delays.clear();
    return delays;
}

} // namespace brindlecast
