/*
 * Writes a colour as one byte per component: red, green, blue, and an alpha byte (255 unless
 * changed) only when enabled.
 */
#include "swfwrite/Color.h"

#include "swfwrite/SwfStream.h"

namespace brindlecast
{

Color::Color(U32 red_, U32 green_, U32 blue_)
    : red(red_)
    , green(green_)
    , blue(blue_)
{
}

void Color::Write(SwfStream& stream) const
{
    stream.PutU8(red);
    stream.PutU8(green);
    stream.PutU8(blue);
    if (writeAlpha)
        stream.PutU8(alpha);
}

} // namespace brindlecast
