/*
 * Writes fill styles. Each starts with a type byte, followed by a colour for a solid fill, or by a
 * bitmap id and a matrix for a bitmap fill. The two bitmap fills share the head writer and differ
 * only in where the matrix comes from: its own object, or seven fixed bytes.
 */
#include "sdk/FFillStyles.h"

#include "sdk/FColor.h"
#include "sdk/FMatrix.h"
#include "sdk/FSWFStream.h"

namespace brindlecast
{
namespace
{

    constexpr U32 kSolidFill = 0x00;
    constexpr U32 kTiledBitmapFill = 0x40;
    constexpr U32 kClippedBitmapFill = 0x41;

    void WriteBitmapFillHead(FSWFStream& stream, U32 tiled, U16 bitmapId)
    {
        // Any non-zero tiled value picks the tiled code; zero picks the clipped one.
        stream.PutU8(tiled ? kTiledBitmapFill : kClippedBitmapFill);
        stream.PutU16(bitmapId);
    }

} // namespace

FFillStyleSolid::FFillStyleSolid(FColor* color_)
    : color(color_)
{
}

FFillStyleSolid::~FFillStyleSolid() = default;

void FFillStyleSolid::Write(FSWFStream& stream) const
{
    stream.PutU8(kSolidFill);
    color->Write(stream);
}

FFillStyleBitmap::FFillStyleBitmap(U32 tiled_, U16 bitmapId_, FMatrix* matrix_)
    : tiled(tiled_)
    , bitmapId(bitmapId_)
    , matrix(matrix_)
{
}

FFillStyleBitmap::~FFillStyleBitmap() = default;

void FFillStyleBitmap::Write(FSWFStream& stream) const
{
    WriteBitmapFillHead(stream, tiled, bitmapId);
    matrix->Write(stream);
}

FFillStyleBitmapZell::FFillStyleBitmapZell(U32 tiled_, U16 bitmapId_)
    : tiled(tiled_)
    , bitmapId(bitmapId_)
{
}

void FFillStyleBitmapZell::Write(FSWFStream& stream) const
{
    // Ten bytes in all: the type byte, the two-byte id and the seven matrix bytes below, the same
    // for every bitmap.
    WriteBitmapFillHead(stream, tiled, bitmapId);
    // Matrix: scale 20.0 (0x140000) in 22-bit fields, no rotation, translate width 0.
    for (U32 byte : { 0xD9, 0x40, 0x00, 0x05, 0x00, 0x00, 0x00 })
        stream.PutU8(byte);
}

} // namespace brindlecast
