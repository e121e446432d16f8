/*
 * Writes a style count: 10 gives 0A, and 300 gives FF 2C 01, low byte first.
 */
#include "swfwrite/StyleCount.h"

#include "swfwrite/SwfStream.h"

namespace brindlecast
{

void WriteStyleCount(SwfStream& stream, U32 count)
{
    if (count < 255) {
        stream.PutU8(count);
    } else {
        stream.PutU8(0xFF);
        stream.PutU16(count);
    }
}

} // namespace brindlecast
