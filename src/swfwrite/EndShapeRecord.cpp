#include "swfwrite/EndShapeRecord.h"

#include "swfwrite/SwfStream.h"

namespace brindlecast
{

void EndShapeRecord::Write(SwfStream& stream) const
{
    stream.PutBits(0, 6); // not an edge, no state flags
    stream.PadToByte();
}

} // namespace brindlecast
