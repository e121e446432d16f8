#include "swfwrite/ExportedAsset.h"

#include "swfwrite/SwfStream.h"
#include "swfwrite/SwfString.h"
#include "swfwrite/WriterCheck.h"

namespace brindlecast
{

ExportedAsset::ExportedAsset(U16 characterId_, SwfString* name_)
    : characterId(characterId_)
    , name(name_)
{
    // Without a name the export tag could not be read back.
    WRITER_CHECK(name != nullptr, "name");
}

ExportedAsset::~ExportedAsset() = default;

void ExportedAsset::Write(SwfStream& stream)
{
    SwfStream item;
    item.PutU16(characterId);
    name->Write(item, true);
    stream.AppendStream(item);
}

} // namespace brindlecast
