#pragma once

#include "conversion/PixelRect.h"
#include "conversion/TagList.h"
#include "imaging/RgbaImage.h"
#include "swfwrite/SwfTypes.h"

#include <cstdint>
#include <vector>

namespace brindlecast
{

class CompressionPool;

// An area of a composited GIF screen as a lossless bitmap with every colour kept exactly:
// colour-mapped (format 3) when the area holds at most 256 colours, transparency counting as
// one, else 32-bit (format 5).
struct CompositeBitmap {
    U8 format = 3;
    int width = 0; // the area's size in pixels
    int height = 0;
    // Format 3 stores rows of a multiple of 4 bytes: the width rounded up, the extra columns
    // never shown.
    int storedWidth = 0;
    // Whether the bitmap keeps an alpha channel (the lossless tag with alpha); without it, an
    // opaque picture's table entries have no alpha byte.
    bool withAlpha = true;
    std::vector<std::uint8_t> table; // format 3: red, green, blue (and alpha) per entry
    // Format 3: one table index per pixel. Format 5: alpha, red, green, blue per pixel,
    // premultiplied (a GIF's pixels are fully opaque or fully transparent).
    std::vector<std::uint8_t> pixels;

    U32 TableEntries() const { return static_cast<U32>(table.size() / (withAlpha ? 4 : 3)); }
};

// How a canvas holds its colours: as bitmaps store them, multiplied by their alpha, or straight,
// as decoders give them, to be multiplied on the way into the bitmap.
enum class CanvasAlpha { Premultiplied, Straight };

// `area` must lie within `canvas`.
CompositeBitmap MakeCompositeBitmap(const imaging::RgbaImage& canvas, const PixelRect& area,
    CanvasAlpha alpha = CanvasAlpha::Premultiplied);

// Appends the bitmap and a rectangle shape of the area's size from the origin filled with it;
// returns the shape's id. Given a pool, the bitmap is compressed there.
S32 BuildCompositePicture(
    TagList& tags, const CompositeBitmap& bitmap, CompressionPool* pool = nullptr);

} // namespace brindlecast
