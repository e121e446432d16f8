#include "swfwrite/DefineBitsJPEG2.h"

#include "swfwrite/SwfStream.h"

namespace brindlecast
{

DefineBitsJPEG2::DefineBitsJPEG2(U16 characterId, const U8* jpegData_, U32 jpegLength_)
    : DefinitionTag(characterId)
    , jpegLength(jpegLength_)
    , jpegData(jpegData_)
{
}

void DefineBitsJPEG2::Write(SwfStream& stream)
{
    SwfStream body;
    body.PutU16(CharacterId());
    // An empty encoding table (end-of-image, start-of-image) ahead of the file itself.
    for (U32 byte : { 0xFF, 0xD9, 0xFF, 0xD8 })
        body.PutU8(byte);
    body.AddLargeData(jpegData, jpegLength);
    body.PutU8(0xFF);
    body.PutU8(0xD9);
    stream.PutTag(TagCode::DefineBitsJPEG2, body.ByteSize(), &body);
}

} // namespace brindlecast
