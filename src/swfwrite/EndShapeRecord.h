#pragma once

#include "swfwrite/ShapeRecord.h"
#include "swfwrite/SwfTypes.h"

namespace brindlecast
{

class SwfStream;

// End of the shape: six zero bits, then alignment.
class EndShapeRecord : public ShapeRecord
{
public:
    void Write(SwfStream& stream) const override;
    void SetFillBits(U32) override { }
    void SetLineBits(U32) override { }
};

} // namespace brindlecast
