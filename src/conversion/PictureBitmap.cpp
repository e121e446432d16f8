#include "conversion/PictureBitmap.h"

#include <vector>

namespace brindlecast
{

namespace
{

    PixelRect WholePicture(const imaging::RgbaImage& picture)
    {
        return { 0, 0, picture.width, picture.height };
    }

    // The bitmap of an opaque picture without its alpha: the table entries lose their alpha
    // byte; 32-bit pixels keep theirs, FF, in the place the tag without alpha leaves unused.
    void DropAlpha(CompositeBitmap& bitmap)
    {
        bitmap.withAlpha = false;
        std::vector<std::uint8_t> table;
        table.reserve(bitmap.table.size() / 4 * 3);
        for (std::size_t i = 0; i < bitmap.table.size(); i += 4)
            table.insert(table.end(), &bitmap.table[i], &bitmap.table[i] + 3);
        bitmap.table = std::move(table);
    }

} // namespace

bool IsOpaque(const imaging::RgbaImage& picture)
{
    for (std::size_t i = 3; i < picture.pixels.size(); i += 4)
        if (picture.pixels[i] != 255)
            return false;
    return true;
}

imaging::RgbaImage Premultiplied(const imaging::RgbaImage& picture)
{
    imaging::RgbaImage result = picture;
    for (std::size_t i = 0; i < result.pixels.size(); i += 4) {
        const unsigned alpha = result.pixels[i + 3];
        for (std::size_t channel = i; channel < i + 3; ++channel)
            result.pixels[channel]
                = static_cast<std::uint8_t>((result.pixels[channel] * alpha + 127) / 255);
    }
    return result;
}

CompositeBitmap MakePictureBitmap(const imaging::RgbaImage& picture)
{
    if (!IsOpaque(picture))
        return MakeCompositeBitmap(picture, WholePicture(picture), CanvasAlpha::Straight);
    CompositeBitmap bitmap = MakeCompositeBitmap(picture, WholePicture(picture));
    DropAlpha(bitmap);
    return bitmap;
}

} // namespace brindlecast
