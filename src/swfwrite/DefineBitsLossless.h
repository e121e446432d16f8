#pragma once

#include "swfwrite/DefinitionTag.h"
#include "swfwrite/SwfTypes.h"

#include <future>
#include <vector>

namespace brindlecast
{

class CompressionPool;
class SwfStream;

// Lossless bitmap tag: code 36 with alpha, code 20 without. The colour table and pixels are
// compressed into a private buffer, so the caller's buffers may be released as soon as the
// constructor returns; the movie stream refers to the compressed bytes until the file is
// written. Given a pool, the compression runs on it and Write waits for its result; the id and
// the written bytes are the same either way.
class DefineBitsLossless : public DefinitionTag
{
public:
    DefineBitsLossless(U16 characterId, U8 format, U16 width, U16 height, U32 colorTableSize,
        const void* colorTable, const void* pixels, U8 withAlpha, CompressionPool* pool = nullptr);
    void Write(SwfStream& stream) override;
    bool IsReady() override;

private:
    const std::vector<U8>& CompressedData();

    U8 format;
    U16 width;
    U16 height;
    U32 colorTableSize;
    U8 withAlpha;
    std::vector<U8> compressedData;
    std::future<std::vector<U8>> pendingData; // valid until the pool's result is taken
};

} // namespace brindlecast
