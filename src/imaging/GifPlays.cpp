/*
 * Turns a GIF's loop setting into a number of plays: GifPlays looks for a NETSCAPE2.0 application
 * block among the extensions before the first frame, and ReadGifPlays reads frame headers from a
 * file and passes it those extensions.
 */
#include "imaging/GifPlays.h"

#include "imaging/GifFrameReader.h"

#include <algorithm>
#include <array>

namespace brindlecast::imaging
{
namespace
{
    constexpr int kApplicationExtension = 0xFF;
    constexpr std::array<std::uint8_t, 11> kNetscape
        = { 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0' };
    constexpr std::uint8_t kLoopSubBlock = 1;
} // namespace

int GifPlays(const std::vector<GifExtension>& extensionsBeforeFirstFrame)
{
    for (const GifExtension& extension : extensionsBeforeFirstFrame) {
        if (extension.function != kApplicationExtension || extension.blocks.size() < 2
            || !std::ranges::equal(extension.blocks[0], kNetscape))
            continue;
        const std::vector<std::uint8_t>& loop = extension.blocks[1];
        if (loop.size() < 3 || loop[0] != kLoopSubBlock)
            continue;
        // The count is little-endian. For example, bytes 3 and 0 give 3 repeats, which is 4 plays,
        // while a count of 0 stays 0, meaning for ever.
        const int repeats = loop[1] | loop[2] << 8;
        return repeats == 0 ? 0 : repeats + 1;
    }
    return 1;
}

int ReadGifPlays(const std::string& path)
{
    auto reader = GifFrameReader::open(path);
    if (!reader)
        return 0;
    const auto first = reader.value().nextWithoutRaster();
    if (!first || !first.value())
        return 0;
    // A second frame must exist, so a GIF of one frame gives 0.
    const auto second = reader.value().nextWithoutRaster();
    if (!second || !second.value())
        return 0;
    return GifPlays(first.value()->extensions);
}

} // namespace brindlecast::imaging
