/*
 * Writes a shape that shows a bitmap pixel for pixel as tag 2, building the tag header by hand
 * instead of through PutTag.
 */
#include "sdk/FDTDefineShapeZell.h"

#include "sdk/FFillStyles.h"
#include "sdk/FSWFStream.h"

namespace brindlecast
{

FDTDefineShapeZell::FDTDefineShapeZell(FRect* bounds_)
    : FADefineShape(bounds_)
{
}

U32 FDTDefineShapeZell::AddFillStyle(FFillStyleBitmapZell* style)
{
    return AddFill(style);
}

void FDTDefineShapeZell::Write(FSWFStream& stream)
{
    FSWFStream body;
    WriteBody(body);
    // (2 << 6) | 0x3F is 0xBF: 63 in the 6-bit length field marks that a 32-bit length follows.
    stream.PutU16((2 << 6) | 0x3F); // code 2 with the long-length marker: BF 00
    stream.PutU32(body.ByteSize());
    stream.AppendStream(body);
}

} // namespace brindlecast
