/*
 * Maps a GIF frame's colour indices to RGBA: gifFramePalette builds a 256-entry table from the
 * frame's colour map and transparent index, and renderGifFrame looks up each raster index in that
 * table.
 */
#include "imaging/GifRendering.h"

#include <algorithm>

namespace brindlecast::imaging
{

RgbaPalette gifFramePalette(const GifFrame& frame, const GifColorMap& globalColorMap)
{
    RgbaPalette palette {};
    const GifColorMap& colors = frame.colorMap(globalColorMap);
    // A table with fewer than 256 entries leaves the rest as the zero-filled transparent black,
    // and a longer one is cut at 256.
    const std::size_t count = std::min(colors.size(), palette.size());
    for (std::size_t index = 0; index < count; ++index)
        palette[index] = { colors[index].red, colors[index].green, colors[index].blue, 255 };
    if (const std::optional<std::uint8_t> transparent = frame.transparentIndex())
        palette[*transparent] = { 0, 0, 0, 0 };
    return palette;
}

RgbaImage renderGifFrame(const GifFrame& frame, const GifColorMap& globalColorMap)
{
    RgbaImage image;
    // A frame that yields no bitmap gives back the default-constructed image.
    if (!frame.yieldsBitmap())
        return image;
    image.width = frame.width;
    image.height = frame.height;
    image.pixels.resize(frame.raster.size() * 4);
    const RgbaPalette palette = gifFramePalette(frame, globalColorMap);
    for (std::size_t i = 0; i < frame.raster.size(); ++i)
        std::copy_n(palette[frame.raster[i]].begin(), 4, &image.pixels[i * 4]);
    return image;
}

} // namespace brindlecast::imaging
