#pragma once

#include "swfwrite/ShapeRecord.h"
#include "swfwrite/SwfTypes.h"

namespace brindlecast
{

class SwfStream;

// Straight edge from the current point; horizontal and vertical edges carry one delta only.
class StraightEdgeRecord : public ShapeRecord
{
public:
    StraightEdgeRecord(S32 deltaX, S32 deltaY);
    void Write(SwfStream& stream) const override;
    void SetFillBits(U32) override { }
    void SetLineBits(U32) override { }

private:
    U32 generalLine = 0;
    U32 vertLine = 0;
    S32 generalDeltaX = 0;
    S32 generalDeltaY = 0;
    S32 horizontalDelta = 0;
    S32 verticalDelta = 0;
    U32 edgeBits;
};

} // namespace brindlecast
