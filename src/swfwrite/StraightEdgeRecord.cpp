/*
 * Builds a straight edge record, choosing the general, vertical or horizontal form from which
 * deltas are non-zero, and writes it bit-packed.
 */
#include "swfwrite/StraightEdgeRecord.h"

#include "swfwrite/SwfStream.h"
#include "swfwrite/WriterCheck.h"

namespace brindlecast
{
StraightEdgeRecord::StraightEdgeRecord(S32 deltaX, S32 deltaY)
{
    // A zero-length edge has no representable width.
    WRITER_CHECK(deltaX != 0 || deltaY != 0, "deltaX != 0 || deltaY != 0");
    // Unused deltas stay 0 so they do not widen edgeBits. For example, (30, 0) is horizontal:
    // generalLine and vertLine stay 0, and only horizontalDelta is written.
    if (deltaX != 0 && deltaY != 0) {
        generalLine = 1;
        generalDeltaX = deltaX;
        generalDeltaY = deltaY;
    } else if (deltaX == 0) {
        vertLine = 1;
        verticalDelta = deltaY;
    } else {
        horizontalDelta = deltaX;
    }
    edgeBits = SwfStream::SignedBits(generalDeltaX, generalDeltaY, horizontalDelta, verticalDelta);
}

void StraightEdgeRecord::Write(SwfStream& stream) const
{
    stream.PutBits(1, 1); // edge
    stream.PutBits(1, 1); // straight
    // The 4-bit field holds the width less 2, so edgeBits must lie between 2 and 17.
    stream.PutBits(edgeBits - 2, 4);
    stream.PutBits(generalLine, 1);
    if (generalLine) {
        PutSigned(stream, generalDeltaX, edgeBits);
        PutSigned(stream, generalDeltaY, edgeBits);
    } else {
        // vertLine picks which single delta follows.
        stream.PutBits(vertLine, 1);
        PutSigned(stream, vertLine ? verticalDelta : horizontalDelta, edgeBits);
    }
}

} // namespace brindlecast
