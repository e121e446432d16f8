/*
 * Writes three control tags: removing a character from a depth, setting the stage colour and
 * ending a frame. The first two build their body in a separate stream so that its length is known
 * for the tag header.
 */
#include "sdk/FControlTags.h"

#include "sdk/FColor.h"
#include "sdk/FSWFStream.h"

namespace brindlecast
{

FCTRemoveObject::FCTRemoveObject(U16 characterId_, U16 depth_)
    : characterId(characterId_)
    , depth(depth_)
{
}

void FCTRemoveObject::Write(FSWFStream& stream)
{
    FSWFStream body;
    body.PutU16(characterId);
    body.PutU16(depth);
    stream.PutTag(5, body.ByteSize(), &body);
}

FCTSetBackgroundColor::FCTSetBackgroundColor(FColorZell* color_)
    : color(color_)
{
    // Set here so that the body stays three bytes whatever the caller set before.
    color->SetWriteAlpha(false);
}

FCTSetBackgroundColor::~FCTSetBackgroundColor() = default;

void FCTSetBackgroundColor::Write(FSWFStream& stream)
{
    FSWFStream body;
    color->Write(body);
    stream.PutTag(9, body.ByteSize(), &body);
}

void FCTShowFrame::Write(FSWFStream& stream)
{
    // The frame tag has no body: length 0 and no stream.
    stream.PutTag(1, 0, nullptr);
}

} // namespace brindlecast
