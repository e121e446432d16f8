/*
 * Gives shape records a helper that writes signed values into fixed-width bit fields.
 */
#include "swfwrite/ShapeRecord.h"

#include "swfwrite/SwfStream.h"

namespace brindlecast
{

void ShapeRecord::PutSigned(SwfStream& stream, S32 value, U32 width)
{
    stream.PutBits(static_cast<U32>(value), width);
}

} // namespace brindlecast
