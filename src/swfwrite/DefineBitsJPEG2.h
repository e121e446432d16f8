#pragma once

#include "swfwrite/DefinitionTag.h"
#include "swfwrite/SwfTypes.h"

namespace brindlecast
{

// JPEG bitmap tag (code 21) embedding a whole JPEG file. The bytes are not copied: they belong
// to the caller and must stay valid and unchanged until the movie has been saved.
class DefineBitsJPEG2 : public DefinitionTag
{
public:
    DefineBitsJPEG2(U16 characterId, const U8* jpegData, U32 jpegLength);
    void Write(SwfStream& stream) override;

private:
    U32 jpegLength;
    const U8* jpegData;
};

} // namespace brindlecast
