/*
 * Writes a rectangle record: one field width for all four values, held in 5 bits, then padding to
 * a byte.
 */
#include "swfwrite/Rect.h"

#include "swfwrite/SwfStream.h"

namespace brindlecast
{

Rect::Rect(S32 xmin_, S32 ymin_, S32 xmax_, S32 ymax_)
    : xmin(xmin_)
    , xmax(xmax_)
    , ymin(ymin_)
    , ymax(ymax_)
{
}

void Rect::Write(SwfStream& stream) const
{
    // The widest of the four values sets n, and every value takes n bits.
    const U32 n = SwfStream::SignedBits(xmin, xmax, ymin, ymax);
    stream.PutBits(n, 5);
    for (S32 value : { xmin, xmax, ymin, ymax })
        stream.PutBits(static_cast<U32>(value), n);
    stream.PadToByte();
}

} // namespace brindlecast
