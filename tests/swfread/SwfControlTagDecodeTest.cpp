/*
 * Checks the control-tag decoders. Each takes one raw tag, built from hex by tagOf or from a code
 * and body by tagWithBody, and returns the decoded record or an error whose detail names the
 * fault. Placements, removals, the background colour and export lists are decoded from good input.
 * Short, unterminated or over-long bodies are rejected.
 */
#include "SwfTestBytes.h"
#include "swfread/SwfTagDecoders.h"

#include <gtest/gtest.h>

namespace brindlecast::swfread::test
{
namespace
{

    TEST(SwfControlTagDecode, DecodesPlacements)
    {
        SwfPlaceObject image;
        // flags keeps the raw flag byte, the third byte of the matching tag string below, next to
        // the optional fields it switches on.
        image.flags = 0x16;
        image.depth = 1;
        image.characterId = 2;
        image.matrix = SwfMatrix {};
        image.ratio = 0;

        SwfPlaceObject named;
        named.flags = 0x66;
        named.depth = 3;
        named.characterId = 4;
        named.matrix = SwfMatrix {};
        named.name = "ab";
        named.clipDepth = 5;

        // characterId stays empty here, since a move may carry no character.
        SwfPlaceObject moved; // a move with a translation and a transform, no new character
        moved.flags = 0x0D;
        moved.move = true;
        moved.depth = 1;
        moved.matrix = SwfMatrix {};
        moved.matrix->translateBits = 9;
        moved.matrix->translateX = 200;
        moved.matrix->translateY = -100;
        moved.colorTransform = SwfColorTransform {};
        moved.colorTransform->hasMult = true;
        moved.colorTransform->bits = 1;
        moved.colorTransform->redMult = moved.colorTransform->greenMult = 0;
        // The colour transform is read with one-bit fields, and all four multipliers come out as
        // 0.
        moved.colorTransform->blueMult = moved.colorTransform->alphaMult = 0;

        const struct {
            const char* tag;
            // Held by reference; the three records are locals declared before the array and
            // outlive it.
            const SwfPlaceObject& want;
        } cases[] = {
            { "88 06 16 01 00 02 00 00 00 00", image },
            { "8B 06 66 03 00 04 00 00 61 62 00 05 00", named },
            { "89 06 0D 01 00 12 C8 CE 00 44 00", moved },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.tag);
            const auto place = decodePlaceObject(tagOf(c.tag));
            ASSERT_TRUE(place) << place.error().detail;
            EXPECT_EQ(place.value(), c.want);
        }
    }

    TEST(SwfControlTagDecode, DecodesRemovalBackgroundAndExports)
    {
        const auto remove = decodeRemoveObject(tagOf("44 01 02 00 01 00"));
        ASSERT_TRUE(remove) << remove.error().detail;
        // The removal body stores the character id before the depth, so the record reads id 2 at
        // depth 1.
        EXPECT_EQ(remove.value(), (SwfRemoveObject { 2, 1 }));

        const auto white = decodeBackgroundColor(tagOf("43 02 FF FF FF"));
        ASSERT_TRUE(white) << white.error().detail;
        EXPECT_EQ(white.value(), (SwfColor { 255, 255, 255 }));

        const struct {
            const char* tag;
            // An export body is a 16-bit count followed by a 16-bit id and a zero-terminated name
            // per asset. A count of 0 yields an empty list.
            std::vector<SwfAsset> want;
        } exports[] = {
            { "02 0E 00 00", {} },
            { "06 0E 01 00 01 00 61 00", { { 1, "a" } } },
            { "10 0E 02 00 01 00 70 69 63 31 00 03 00 70 69 63 32 00",
                { { 1, "pic1" }, { 3, "pic2" } } },
        };
        for (const auto& c : exports) {
            SCOPED_TRACE(c.tag);
            const auto assets = decodeExportAssets(tagOf(c.tag));
            ASSERT_TRUE(assets) << assets.error().detail;
            EXPECT_EQ(assets.value(), c.want);
        }
    }

    TEST(SwfControlTagDecode, RejectsBrokenControlTags)
    {
        // These helpers call error() on the result without checking, so every body given to them
        // must fail to decode.
        const auto place = [](const char* body) {
            return decodePlaceObject(tagWithBody(TagCode::PlaceObject2, hexBytes(body)))
                .error()
                .detail;
        };
        const auto exports = [](const char* body) {
            return decodeExportAssets(tagWithBody(TagCode::ExportAssets, hexBytes(body)))
                .error()
                .detail;
        };
        const struct {
            const char* name;
            std::string error;
            const char* want;
        } cases[] = {
            { "clip actions", place("80 01 00"), "clip actions are not supported" },
            { "character id cut short", place("02 01 00 05"),
                "a record runs past the end of the tag" },
            { "unterminated name", place("20 01 00 61 62"),
                "a string has no terminating zero byte" },
            { "clip depth missing", place("40 01 00"), "a record runs past the end of the tag" },
            { "byte after the fields", place("00 01 00 00"), "1 bytes are left over" },
            { "more assets than stored", exports("02 00 01 00 61 00"),
                "a record runs past the end of the tag" },
            { "asset name unterminated", exports("01 00 01 00 61"),
                "a string has no terminating zero byte" },
            { "short remove",
                decodeRemoveObject(tagWithBody(TagCode::RemoveObject, hexBytes("02 00 01")))
                    .error()
                    .detail,
                "a record runs past the end of the tag" },
            { "background with alpha",
                decodeBackgroundColor(
                    tagWithBody(TagCode::SetBackgroundColor, hexBytes("FF FF FF FF")))
                    .error()
                    .detail,
                "1 bytes are left over" },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Only a substring is matched, because the full detail can carry more, such as the
            // byte position seen in the movie tests.
            EXPECT_TRUE(contains(c.error, c.want));
        }
    }

} // namespace
} // namespace brindlecast::swfread::test
