/*
 * Writes the stage colour tag from a colour it owns.
 */
#include "swfwrite/SetBackgroundColor.h"

#include "swfwrite/BackgroundColor.h"
#include "swfwrite/SwfStream.h"

namespace brindlecast
{

SetBackgroundColor::SetBackgroundColor(BackgroundColor* color_)
    : color(color_)
{
    // Alpha is turned off once here, so every Write gives the three-byte RGB body this tag takes.
    color->SetWriteAlpha(false);
}

SetBackgroundColor::~SetBackgroundColor() = default;

void SetBackgroundColor::Write(SwfStream& stream)
{
    SwfStream body;
    color->Write(body);
    stream.PutTag(TagCode::SetBackgroundColor, body.ByteSize(), &body);
}

} // namespace brindlecast
