/*
 * Writes a solid fill style: the fill type byte, then the colour.
 */
#include "swfwrite/SolidFill.h"

#include "swfwrite/Color.h"
#include "swfwrite/SwfStream.h"

namespace brindlecast
{
namespace
{
    // Fill type 0x00 marks a solid fill.
    constexpr U32 kSolidFill = 0x00;
} // namespace

SolidFill::SolidFill(Color* color_)
    : color(color_)
{
}

SolidFill::~SolidFill() = default;

void SolidFill::Write(SwfStream& stream) const
{
    stream.PutU8(kSolidFill);
    color->Write(stream);
}

} // namespace brindlecast
