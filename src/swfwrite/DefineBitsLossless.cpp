/*
 * Writes a lossless bitmap tag whose colour table and pixels are compressed at construction,
 * either inline or as a pool job. CompressedData moves the job's result into compressedData the
 * first time it is asked for, so later calls and Write use the stored bytes.
 */
#include "swfwrite/DefineBitsLossless.h"

#include "swfwrite/CompressionPool.h"
#include "swfwrite/LosslessData.h"
#include "swfwrite/SwfStream.h"

namespace brindlecast
{

DefineBitsLossless::DefineBitsLossless(U16 characterId, U8 format_, U16 width_, U16 height_,
    U32 colorTableSize_, const void* colorTable, const void* pixels, U8 withAlpha_,
    CompressionPool* pool)
    : DefinitionTag(characterId)
    , format(format_)
    , width(width_)
    , height(height_)
    , colorTableSize(colorTableSize_)
    , withAlpha(withAlpha_)
{
    if (pool != nullptr)
        pendingData = CompressLosslessDataLater(
            *pool, format_, width_, height_, colorTableSize_, colorTable, pixels, withAlpha_);
    else
        compressedData = CompressLosslessData(
            format_, width_, height_, colorTableSize_, colorTable, pixels, withAlpha_);
}

const std::vector<U8>& DefineBitsLossless::CompressedData()
{
    if (pendingData.valid())
        compressedData = pendingData.get();
    return compressedData;
}

bool DefineBitsLossless::IsReady()
{
    using namespace std::chrono_literals;
    return !pendingData.valid() || pendingData.wait_for(0s) == std::future_status::ready;
}

void DefineBitsLossless::Write(SwfStream& stream)
{
    const std::vector<U8>& data = CompressedData();
    SwfStream body;
    body.PutU16(CharacterId());
    body.PutU8(format);
    body.PutU16(width);
    body.PutU16(height);
    // Formats up to 3 carry a colour table, stored as its entry count minus one: 256 entries give
    // 255.
    if (format <= 3)
        body.PutU8(colorTableSize - 1);
    body.AddLargeData(data.data(), static_cast<U32>(data.size()), true);
    // The alpha flag alone picks the tag code, 36 or 20.
    stream.PutTag(withAlpha ? TagCode::DefineBitsLossless2 : TagCode::DefineBitsLossless,
        body.ByteSize(), &body);
}

} // namespace brindlecast
