/*
 * Writes a shape filled by an unscaled bitmap, using the shared shape body from ShapeTag.
 */
#include "swfwrite/DefineUnscaledBitmapShape.h"

#include "swfwrite/SwfStream.h"
#include "swfwrite/UnscaledBitmapFill.h"

namespace brindlecast
{

DefineUnscaledBitmapShape::DefineUnscaledBitmapShape(U16 characterId, Rect* bounds_)
    : ShapeTag(characterId, bounds_)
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
    // The long header is used whatever the body's size.
    stream.PutLongTag(TagCode::DefineShape, body.ByteSize(), &body);
}

} // namespace brindlecast
