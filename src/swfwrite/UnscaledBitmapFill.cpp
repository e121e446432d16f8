#include "swfwrite/UnscaledBitmapFill.h"

#include "swfwrite/BitmapFill.h"
#include "swfwrite/SwfStream.h"

namespace brindlecast
{
UnscaledBitmapFill::UnscaledBitmapFill(U32 tiled_, U16 bitmapId_)
    : tiled(tiled_)
    , bitmapId(bitmapId_)
{
}

void UnscaledBitmapFill::Write(SwfStream& stream) const
{
    WriteBitmapFillHead(stream, tiled, bitmapId);
    // Matrix: scale 20.0 (0x140000) in 22-bit fields, no rotation, translate width 0.
    for (U32 byte : { 0xD9, 0x40, 0x00, 0x05, 0x00, 0x00, 0x00 })
        stream.PutU8(byte);
}

} // namespace brindlecast
