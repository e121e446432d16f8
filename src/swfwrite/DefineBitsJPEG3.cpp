/*
 * Writes a JPEG bitmap with alpha: the caller's JPEG bytes, not copied, then the alpha plane
 * compressed as table-less format-3 lossless data, either at construction or as a pool job.
 */
#include "swfwrite/DefineBitsJPEG3.h"

#include "swfwrite/LosslessData.h"
#include "swfwrite/SwfStream.h"

namespace brindlecast
{

namespace
{

    // An alpha plane deflates exactly as the pixels of a colour-mapped bitmap without a table:
    // one byte per pixel, nothing in front.
    constexpr U8 kBytePerPixel = 3;

} // namespace

DefineBitsJPEG3::DefineBitsJPEG3(U16 characterId, const U8* jpegData_, U32 jpegLength_, U16 width,
    U16 height, const U8* alpha, CompressionPool* pool)
    : DefinitionTag(characterId)
    , jpegLength(jpegLength_)
    , jpegData(jpegData_)
{
    if (pool != nullptr)
        pendingAlpha
            = CompressLosslessDataLater(*pool, kBytePerPixel, width, height, 0, nullptr, alpha, 0);
    else
        compressedAlpha = CompressLosslessData(kBytePerPixel, width, height, 0, nullptr, alpha, 0);
}

bool DefineBitsJPEG3::IsReady()
{
    using namespace std::chrono_literals;
    // Polls without blocking; a tag built without a pool is ready at once.
    return !pendingAlpha.valid() || pendingAlpha.wait_for(0s) == std::future_status::ready;
}

void DefineBitsJPEG3::Write(SwfStream& stream)
{
    // get blocks until the job has run, rethrows any failure, and invalidates the future, so a
    // second Write reuses compressedAlpha.
    if (pendingAlpha.valid())
        compressedAlpha = pendingAlpha.get();
    SwfStream body;
    body.PutU16(CharacterId());
    // The JPEG length lets a reader find where the alpha data starts.
    body.PutU32(jpegLength);
    body.AddLargeData(jpegData, jpegLength);
    body.AddLargeData(compressedAlpha.data(), static_cast<U32>(compressedAlpha.size()));
    stream.PutTag(TagCode::DefineBitsJPEG3, body.ByteSize(), &body);
}

} // namespace brindlecast
