#include "swfwrite/ExportAssets.h"

#include "swfwrite/ExportedAsset.h"
#include "swfwrite/SwfStream.h"
#include "swfwrite/WriterCheck.h"

namespace brindlecast
{

void ExportAssets::AddAsset(ExportedAsset* item)
{
    std::unique_ptr<ExportedAsset> owned(item); // destroyed if the list cannot grow
    // The count is 16 bits wide; one more would wrap it and the tag could not be read back.
    WRITER_CHECK(assetCount < kMaxAssets, "assetCount < 65535");
    assets.push_back(std::move(owned));
    ++assetCount;
}

void ExportAssets::Write(SwfStream& stream)
{
    SwfStream body;
    body.PutU16(assetCount);
    for (const auto& item : assets)
        item->Write(body);
    stream.PutTag(TagCode::ExportAssets, body.ByteSize(), &body);
}

} // namespace brindlecast
