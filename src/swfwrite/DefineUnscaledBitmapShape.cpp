#include "swfwrite/DefineUnscaledBitmapShape.h"

#include "swfwrite/SwfStream.h"
#include "swfwrite/UnscaledBitmapFill.h"

namespace brindlecast
{

DefineUnscaledBitmapShape::DefineUnscaledBitmapShape(Rect* bounds_)
    : ShapeTag(bounds_)
{
}

U32 DefineUnscaledBitmapShape::AddFillStyle(UnscaledBitmapFill* style)
{
    return AddFill(style);
}

void DefineUnscaledBitmapShape::Write(SwfStream& stream)
{
    SwfStream body;
    WriteBody(body);
    stream.PutU16((2 << 6) | 0x3F); // code 2 with the long-length marker: BF 00
    stream.PutU32(body.ByteSize());
    stream.AppendStream(body);
}

} // namespace brindlecast
