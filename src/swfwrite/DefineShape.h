#pragma once

#include "swfwrite/ShapeTag.h"
#include "swfwrite/SwfTypes.h"

namespace brindlecast
{

class Color;
class BitmapFill;

// Shape tag (code 2) with solid, bitmap and line styles. The header is short for bodies up to
// 62 bytes.
class DefineShape : public ShapeTag
{
public:
    DefineShape(U16 characterId, Rect* bounds);
    U32 AddSolidFillStyle(Color* color);
    U32 AddLineStyle(U32 width, Color* color);
    U32 AddFillStyle(BitmapFill* style);
    void Write(SwfStream& stream) override;
};

} // namespace brindlecast
