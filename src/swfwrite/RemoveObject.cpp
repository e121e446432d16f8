/*
 * Writes a RemoveObject tag whose four-byte body is the character id, then the depth, each as 16
 * bits.
 */
#include "swfwrite/RemoveObject.h"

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
    stream.PutTag(TagCode::RemoveObject, body.ByteSize(), &body);
}

} // namespace brindlecast
