#pragma once

#include "swfwrite/DefinitionTag.h"
#include "swfwrite/SwfTypes.h"

#include <future>
#include <vector>

namespace brindlecast
{

class CompressionPool;

// JPEG bitmap with an alpha plane (code 35): a JPEG file, then the zlib stream of one alpha byte
// per pixel, top row first. The JPEG bytes are not copied, as for the tag without alpha; the
// alpha plane (width x height bytes) is compressed when constructed (on the pool when one is
// given, like a lossless bitmap's pixels), so the caller's plane may go at once.
class DefineBitsJPEG3 : public DefinitionTag
{
public:
    DefineBitsJPEG3(U16 characterId, const U8* jpegData, U32 jpegLength, U16 width, U16 height,
        const U8* alpha, CompressionPool* pool = nullptr);
    void Write(SwfStream& stream) override;
    bool IsReady() override;

private:
    U32 jpegLength;
    const U8* jpegData;
    std::vector<U8> compressedAlpha;
    std::future<std::vector<U8>> pendingAlpha; // valid until the pool's result is taken
};

} // namespace brindlecast
