#pragma once

#include "swfwrite/DefineBitsLossless.h"
#include "swfwrite/SwfTypes.h"

namespace brindlecast
{

class CompressionPool;

// The alpha variant (code 36): colour table entries are red, green, blue, alpha.
class DefineBitsLossless2 : public DefineBitsLossless
{
public:
    DefineBitsLossless2(U16 characterId, U8 format_, U16 width_, U16 height_, U32 colorTableSize_,
        const void* colorTable, const void* pixels, CompressionPool* pool = nullptr)
        : DefineBitsLossless(
            characterId, format_, width_, height_, colorTableSize_, colorTable, pixels, 1, pool)
    {
    }
};

} // namespace brindlecast
