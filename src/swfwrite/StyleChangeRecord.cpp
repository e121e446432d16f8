/*
 * Holds and writes one style change shape record. The constructor keeps the flags, the selected
 * style indices and the pen move, and sizes the move fields. The fill and line index widths arrive
 * later through SetFillBits and SetLineBits and stay 0 until then, so the owning shape sets them
 * before Write.
 */
#include "swfwrite/StyleChangeRecord.h"

#include "swfwrite/FillStyleArray.h"
#include "swfwrite/LineStyleArray.h"
#include "swfwrite/SwfStream.h"
#include "swfwrite/WriterCheck.h"

namespace brindlecast
{
StyleChangeRecord::StyleChangeRecord(S32 newStyles_, S32 hasLineStyle_, S32 hasFillStyle1_,
    S32 hasFillStyle0_, S32 hasMoveTo_, S32 moveDeltaX_, S32 moveDeltaY_, S32 fillStyle0_,
    S32 fillStyle1_, S32 lineStyle_, FillStyleArray* newFillStyles, LineStyleArray* newLineStyles)
    : newStyles(newStyles_)
    , hasLineStyle(hasLineStyle_)
    , hasFillStyle1(hasFillStyle1_)
    , hasFillStyle0(hasFillStyle0_)
    , hasMoveTo(hasMoveTo_)
    , moveBits(static_cast<S32>(SwfStream::SignedBits(moveDeltaX_, moveDeltaY_)))
    , moveDeltaX(moveDeltaX_)
    , moveDeltaY(moveDeltaY_)
    , fillStyle0(fillStyle0_)
    , fillStyle1(fillStyle1_)
    , lineStyle(lineStyle_)
{
    // Players accept new styles only in later shape tags than the one this writer emits.
    WRITER_CHECK(newStyles == 0 && newFillStyles == nullptr && newLineStyles == nullptr,
        "newStyles == 0 && !newFillStyles && !newLineStyles");
}

void StyleChangeRecord::Write(SwfStream& stream) const
{
    stream.PutBits(0, 1); // not an edge
    for (S32 flag : { newStyles, hasLineStyle, hasFillStyle1, hasFillStyle0, hasMoveTo })
        PutSigned(stream, flag, 1);
    if (hasMoveTo) {
        // moveBits covers both deltas plus a sign bit: deltas 100 and -3 have largest magnitude
        // 100, seven bits long, so 8, which the 5-bit count field carries.
        PutSigned(stream, moveBits, 5);
        PutSigned(stream, moveDeltaX, static_cast<U32>(moveBits));
        PutSigned(stream, moveDeltaY, static_cast<U32>(moveBits));
    }
    // Indices follow in the order fill 0, fill 1, line, each only when its flag is set.
    if (hasFillStyle0)
        PutSigned(stream, fillStyle0, static_cast<U32>(fillBits));
    if (hasFillStyle1)
        PutSigned(stream, fillStyle1, static_cast<U32>(fillBits));
    if (hasLineStyle)
        PutSigned(stream, lineStyle, static_cast<U32>(lineBits));
}

} // namespace brindlecast
