#pragma once

#include "swfwrite/ShapeTag.h"
#include "swfwrite/SwfTypes.h"

namespace brindlecast
{

class UnscaledBitmapFill;

// Shape tag (code 2) for a bitmap shown pixel for pixel; always written with the long header.
class DefineUnscaledBitmapShape : public ShapeTag
{
public:
    DefineUnscaledBitmapShape(U16 characterId, Rect* bounds);
    U32 AddFillStyle(UnscaledBitmapFill* style);
    void Write(SwfStream& stream) override;
};

} // namespace brindlecast
