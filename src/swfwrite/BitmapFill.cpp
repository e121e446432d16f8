/*
 * Writes a bitmap fill style: a one-byte fill type chosen by the tiled flag, then the bitmap's
 * 16-bit id, then the owned matrix.
 */
#include "swfwrite/BitmapFill.h"

#include "swfwrite/Matrix.h"
#include "swfwrite/SwfStream.h"

namespace brindlecast
{
namespace
{
    constexpr U32 kTiledBitmapFill = 0x40;
    constexpr U32 kClippedBitmapFill = 0x41;
} // namespace

void WriteBitmapFillHead(SwfStream& stream, U32 tiled, U16 bitmapId)
{
    // Any nonzero tiled value gives the tiled type.
    stream.PutU8(tiled ? kTiledBitmapFill : kClippedBitmapFill);
    stream.PutU16(bitmapId);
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

} // namespace brindlecast
