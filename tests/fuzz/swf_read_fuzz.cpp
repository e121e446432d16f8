// Feeds arbitrary bytes to the SWF reader as a whole movie and, so that mutations reach every
// decoder even when the file around them breaks, as the body of each kind of tag it decodes.
#include "swfread/SwfMovie.h"
#include "swfread/SwfTagDecoders.h"

#include <cstddef>
#include <cstdint>

namespace
{

using namespace brindlecast::swfread;
using brindlecast::TagCode;

void walkTimeline(const SwfMovie& movie)
{
    size_t objects = 0;
    for (size_t frame = 0; frame < movie.timeline.frameCount(); ++frame)
        for (const SwfDisplayObject& object : movie.timeline.frame(frame))
            objects += movie.characters.count(object.characterId);
    (void)objects;
}

void decodeAsEveryTag(const SwfTag& tag)
{
    SwfTag as = tag;
    as.code = TagCode::DefineShape;
    (void)decodeShape(as);
    as.code = TagCode::DefineBitsLossless2;
    (void)decodeLosslessBitmap(as);
    as.code = TagCode::DefineBitsJPEG2;
    (void)decodeJpegBitmap(as);
    as.code = TagCode::DefineButton2;
    (void)decodeButton(as);
    as.code = TagCode::PlaceObject2;
    (void)decodePlaceObject(as);
    as.code = TagCode::RemoveObject;
    (void)decodeRemoveObject(as);
    as.code = TagCode::SetBackgroundColor;
    (void)decodeBackgroundColor(as);
    as.code = TagCode::ExportAssets;
    (void)decodeExportAssets(as);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    const auto movie = readSwfBytes(bytes, "fuzz");
    if (movie)
        walkTimeline(movie.value());
    SwfTag tag;
    tag.body.assign(bytes.begin(), bytes.end());
    tag.length = static_cast<uint32_t>(size);
    decodeAsEveryTag(tag);
    return 0;
}
