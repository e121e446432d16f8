/*
 * Writes a line style as a 16-bit width followed by its colour, with no type byte.
 */
#include "swfwrite/SolidLineStyle.h"

#include "swfwrite/Color.h"
#include "swfwrite/SwfStream.h"

namespace brindlecast
{

SolidLineStyle::SolidLineStyle(U32 width_, Color* color_)
    : width(width_)
    , color(color_)
{
}

SolidLineStyle::~SolidLineStyle() = default;

void SolidLineStyle::Write(SwfStream& stream) const
{
    stream.PutU16(width);
    color->Write(stream);
}

} // namespace brindlecast
