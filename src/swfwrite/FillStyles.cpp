/*
 * Writes fill styles as a type byte followed by its data. A solid fill writes its colour. A bitmap
 * fill writes the bitmap id and then a matrix, either its own or a fixed one.
 */
#include "swfwrite/FillStyles.h"

#include "swfwrite/Color.h"
#include "swfwrite/Matrix.h"
#include "swfwrite/SwfStream.h"

namespace brindlecast
{
namespace
{

    // The fill type codes: solid, tiled bitmap and clipped bitmap.
    constexpr U32 kSolidFill = 0x00;
    constexpr U32 kTiledBitmapFill = 0x40;
    constexpr U32 kClippedBitmapFill = 0x41;

    void WriteBitmapFillHead(SwfStream& stream, U32 tiled, U16 bitmapId)
    {
        // Any nonzero `tiled` selects the tiled code.
        stream.PutU8(tiled ? kTiledBitmapFill : kClippedBitmapFill);
        stream.PutU16(bitmapId);
    }

} // namespace

SolidFill::SolidFill(Color* color_)
    : color(color_)
{
}

SolidFill::~SolidFill() = default;

void SolidFill::Write(SwfStream& stream) const
{
    stream.PutU8(kSolidFill);
    color->Write(stream);
}

BitmapFill::BitmapFill(U32 tiled_, U16 bitmapId_, Matrix* matrix_)
    : tiled(tiled_)
    , bitmapId(bitmapId_)
    , matrix(matrix_)
{
}

BitmapFill::~BitmapFill() = default;

void BitmapFill::Write(SwfStream& stream) const
{
    WriteBitmapFillHead(stream, tiled, bitmapId);
    matrix->Write(stream);
}

UnscaledBitmapFill::UnscaledBitmapFill(U32 tiled_, U16 bitmapId_)
    : tiled(tiled_)
    , bitmapId(bitmapId_)
{
}

void UnscaledBitmapFill::Write(SwfStream& stream) const
{
    WriteBitmapFillHead(stream, tiled, bitmapId);
    // Matrix: scale 20.0 (0x140000) in 22-bit fields, no rotation, translate width 0.
    for (U32 byte : { 0xD9, 0x40, 0x00, 0x05, 0x00, 0x00, 0x00 })
        stream.PutU8(byte);
}

} // namespace brindlecast
