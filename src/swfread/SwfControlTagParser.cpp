/*
 * Parses the bodies of single control tags into records. Each parser first checks the tag's code,
 * then uses expectEnd to check that no bytes are left over.
 */
#include "swfread/SwfBitReader.h"
#include "swfread/SwfRecordReader.h"
#include "swfread/SwfTagParsers.h"

namespace brindlecast::swfread
{

SwfPlaceObject parsePlaceObject(const SwfTag& tag)
{
    expectTagCode(tag, { TagCode::PlaceObject2 }, "PlaceObject2");
    SwfBitReader reader(tag.body, "tag");
    SwfPlaceObject place;
    place.flags = reader.readU8();
    // Bit 0x80 announces clip actions, which fail the tag rather than being skipped.
    if ((place.flags & 0x80) != 0)
        reader.fail("clip actions are not supported");
    place.move = (place.flags & 0x01) != 0;
    place.depth = reader.readU16();
    // Each optional field below is present only when its bit is set, and the fields are read in
    // bit order from 0x02 to 0x40.
    if ((place.flags & 0x02) != 0)
        place.characterId = reader.readU16();
    if ((place.flags & 0x04) != 0)
        place.matrix = readMatrix(reader);
    if ((place.flags & 0x08) != 0)
        place.colorTransform = readColorTransformWithAlpha(reader);
    if ((place.flags & 0x10) != 0)
        place.ratio = reader.readU16();
    if ((place.flags & 0x20) != 0)
        place.name = reader.readString();
    if ((place.flags & 0x40) != 0)
        place.clipDepth = reader.readU16();
    reader.expectEnd();
    return place;
}

SwfRemoveObject parseRemoveObject(const SwfTag& tag)
{
    expectTagCode(tag, { TagCode::RemoveObject }, "RemoveObject");
    SwfBitReader reader(tag.body, "tag");
    SwfRemoveObject remove;
    remove.characterId = reader.readU16();
    remove.depth = reader.readU16();
    reader.expectEnd();
    return remove;
}

SwfColor parseBackgroundColor(const SwfTag& tag)
{
    expectTagCode(tag, { TagCode::SetBackgroundColor }, "SetBackgroundColor");
    SwfBitReader reader(tag.body, "tag");
    // The body must be a single RGB colour.
    const SwfColor color = readRgb(reader);
    reader.expectEnd();
    return color;
}

std::vector<SwfAsset> parseExportAssets(const SwfTag& tag)
{
    expectTagCode(tag, { TagCode::ExportAssets }, "ExportAssets");
    SwfBitReader reader(tag.body, "tag");
    std::vector<SwfAsset> assets;
    // A 16-bit count comes first, then for each asset its character id and a name string.
    for (uint16_t count = reader.readU16(); count > 0; --count) {
        SwfAsset asset;
        asset.characterId = reader.readU16();
        asset.name = reader.readString();
        assets.push_back(std::move(asset));
    }
    reader.expectEnd();
    return assets;
}

std::vector<SwfAction> parseDoAction(const SwfTag& tag)
{
    expectTagCode(tag, { TagCode::DoAction }, "DoAction");
    SwfBitReader reader(tag.body, "tag");
    // Actions run up to a zero code, which must be the last byte of the body.
    std::vector<SwfAction> actions = readActions(reader);
    reader.expectEnd();
    return actions;
}

void parseShowFrame(const SwfTag& tag)
{
    expectTagCode(tag, { TagCode::ShowFrame }, "ShowFrame");
    // ShowFrame carries no data, so any byte in its body fails it.
    SwfBitReader(tag.body, "tag").expectEnd();
}

} // namespace brindlecast::swfread
