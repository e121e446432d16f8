/*
 * Copies a GIF frame's indices row by row into an 8-bit indexed QImage, using the frame's palette
 * as the colour table.
 */
#include "app/splitter/FramePicture.h"

#include "imaging/GifRendering.h"

#include <cstring>

namespace brindlecast::app
{

QImage FramePicture(const imaging::GifFrame& frame, const imaging::GifColorMap& globalColorMap)
{
    if (!frame.yieldsBitmap())
        return {};
    QImage picture(frame.width, frame.height, QImage::Format_Indexed8);
    // Allocation can fail for very large sizes, which gives a null image.
    if (picture.isNull())
        return {};
    QList<QRgb> colours;
    colours.reserve(256);
    for (const auto& [red, green, blue, alpha] : imaging::gifFramePalette(frame, globalColorMap))
        colours.append(qRgba(red, green, blue, alpha));
    picture.setColorTable(colours);
    const auto width = static_cast<std::size_t>(frame.width);
    // The raster is packed at width bytes per row, while QImage scan lines may be padded, so each
    // row is copied on its own.
    for (int row = 0; row < frame.height; ++row)
        std::memcpy(
            picture.scanLine(row), &frame.raster[static_cast<std::size_t>(row) * width], width);
    return picture;
}

} // namespace brindlecast::app
