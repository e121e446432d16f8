/*
 * Writes a rectangle as a 5-bit field width n, then four n-bit signed fields, then pads to a byte
 * boundary.
 */
#include "sdk/FRect.h"

#include "sdk/FSWFStream.h"

namespace brindlecast
{

FRect::FRect(S32 xmin_, S32 ymin_, S32 xmax_, S32 ymax_)
    : xmin(xmin_)
    , xmax(xmax_)
    , ymin(ymin_)
    , ymax(ymax_)
{
}

void FRect::Write(FSWFStream& stream) const
{
    // One width serves all four values, wide enough for the one that needs the most bits.
    const U32 n = FSWFStream::SignedBits(xmin, xmax, ymin, ymax);
    stream.PutBits(n, 5);
    for (S32 value : { xmin, xmax, ymin, ymax })
        stream.PutBits(static_cast<U32>(value), n);
    stream.PadToByte();
}

} // namespace brindlecast
