#pragma once

#include "swfwrite/ShapeRecord.h"
#include "swfwrite/SwfTypes.h"

namespace brindlecast
{

class FillStyleArray;
class LineStyleArray;
class SwfStream;

// Style change: selects fill and line styles by index and optionally moves the pen. New style
// arrays inside a shape are not offered: newStyles must be 0 and both arrays absent.
class StyleChangeRecord : public ShapeRecord
{
public:
    StyleChangeRecord(S32 newStyles, S32 hasLineStyle, S32 hasFillStyle1, S32 hasFillStyle0,
        S32 hasMoveTo, S32 moveDeltaX, S32 moveDeltaY, S32 fillStyle0, S32 fillStyle1,
        S32 lineStyle, FillStyleArray* newFillStyles, LineStyleArray* newLineStyles);
    void Write(SwfStream& stream) const override;
    void SetFillBits(U32 bits) override { fillBits = static_cast<S32>(bits); }
    void SetLineBits(U32 bits) override { lineBits = static_cast<S32>(bits); }

private:
    S32 newStyles;
    S32 hasLineStyle;
    S32 hasFillStyle1;
    S32 hasFillStyle0;
    S32 hasMoveTo;
    S32 moveBits;
    S32 fillBits = 0;
    S32 lineBits = 0;
    S32 moveDeltaX;
    S32 moveDeltaY;
    S32 fillStyle0;
    S32 fillStyle1;
    S32 lineStyle;
};

} // namespace brindlecast
