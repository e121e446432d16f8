/*
 * Writes a shape tag holding solid, bitmap and line styles; the body comes from WriteBody, and
 * PutTag sizes the header.
 */
#include "swfwrite/DefineShape.h"

#include "swfwrite/BitmapFill.h"
#include "swfwrite/Color.h"
#include "swfwrite/FillStyleArray.h"
#include "swfwrite/LineStyleArray.h"
#include "swfwrite/SolidFill.h"
#include "swfwrite/SolidLineStyle.h"
#include "swfwrite/SwfStream.h"
#include "swfwrite/WriterCheck.h"

namespace brindlecast
{

DefineShape::DefineShape(U16 characterId, Rect* bounds_)
    : ShapeTag(characterId, bounds_)
{
}

U32 DefineShape::AddSolidFillStyle(Color* color)
{
    // Solid colours here go out as three bytes, so alpha is turned off before the style takes the
    // colour.
    color->SetWriteAlpha(false);
    return AddFill(new SolidFill(color));
}

U32 DefineShape::AddLineStyle(U32 width, Color* color)
{
    // Line styles can be added only until the style arrays are finished.
    WRITER_CHECK(!styleArraysFinished, "!styleArraysFinished");
    color->SetWriteAlpha(false);
    return lineStyles->Add(new SolidLineStyle(width, color));
}

U32 DefineShape::AddFillStyle(BitmapFill* style)
{
    return AddFill(style);
}

void DefineShape::Write(SwfStream& stream)
{
    SwfStream body;
    WriteBody(body);
    stream.PutTag(TagCode::DefineShape, body.ByteSize(), &body);
}

} // namespace brindlecast
