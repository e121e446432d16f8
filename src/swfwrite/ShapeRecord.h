#pragma once

#include "swfwrite/SwfTypes.h"

namespace brindlecast
{

class SwfStream;

// A shape record: bit-packed, never aligned except by the end record. The shape passes its
// style index widths to every record when the record is added.
class ShapeRecord
{
public:
    virtual ~ShapeRecord() = default;
    virtual void Write(SwfStream& stream) const = 0;
    virtual void SetFillBits(U32 bits) = 0;
    virtual void SetLineBits(U32 bits) = 0;

protected:
    // A signed field of `width` bits, in two's complement.
    static void PutSigned(SwfStream& stream, S32 value, U32 width);
};

} // namespace brindlecast
