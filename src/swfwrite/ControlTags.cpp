/*
 * Writes three control tags, each by building its body in a separate stream first so that its byte
 * size can go into the tag header.
 */
#include "swfwrite/ControlTags.h"

#include "swfwrite/Color.h"
#include "swfwrite/SwfStream.h"

namespace brindlecast
{

RemoveObject::RemoveObject(U16 characterId_, U16 depth_)
    : characterId(characterId_)
    , depth(depth_)
{
}

void RemoveObject::Write(SwfStream& stream)
{
    SwfStream body;
    body.PutU16(characterId);
    body.PutU16(depth);
    stream.PutTag(5, body.ByteSize(), &body);
}

SetBackgroundColor::SetBackgroundColor(BackgroundColor* color_)
    : color(color_)
{
    // Alpha is switched off once here, so the body stays three bytes.
    color->SetWriteAlpha(false);
}

SetBackgroundColor::~SetBackgroundColor() = default;

void SetBackgroundColor::Write(SwfStream& stream)
{
    SwfStream body;
    color->Write(body);
    stream.PutTag(9, body.ByteSize(), &body);
}

void ShowFrame::Write(SwfStream& stream)
{
    stream.PutTag(1, 0, nullptr);
}

} // namespace brindlecast
