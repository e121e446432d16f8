/*
 * Tests decodeShape by feeding it shape tags written as hex and comparing the decoded SwfShape,
 * its records, style lists and index widths, against values built by the small helpers below.
 * Whole tags go through tagOf, so the container reader splits the header first, while bareShape
 * and tagWithBody hand the decoder a tag built directly. Each table-driven test wraps its cases in
 * SCOPED_TRACE so a failure names its case, and ASSERT_TRUE on the result stops a case before
 * value() is read from an error.
 */
#include "SwfTestBytes.h"
#include "swfread/SwfTagDecoders.h"

#include <gtest/gtest.h>

namespace brindlecast::swfread::test
{
namespace
{

    using Kind = SwfShapeRecord::Kind;

    // Builds a straight edge from the deltas the decoder should report; every other field keeps
    // the default of a fresh record.
    SwfShapeRecord edge(int32_t dx, int32_t dy)
    {
        SwfShapeRecord record;
        record.kind = Kind::StraightEdge;
        record.dx = dx;
        record.dy = dy;
        return record;
    }

    // A curved edge keeps the control delta in dx and dy and the anchor delta in dx2 and dy2, so
    // expected and decoded records only compare equal if the decoder fills them in that order.
    SwfShapeRecord curve(int32_t controlX, int32_t controlY, int32_t anchorX, int32_t anchorY)
    {
        SwfShapeRecord record;
        record.kind = Kind::CurvedEdge;
        record.dx = controlX;
        record.dy = controlY;
        record.dx2 = anchorX;
        record.dy2 = anchorY;
        return record;
    }

    SwfShapeRecord endRecord()
    {
        // A default-constructed record is the end record that each expected record list here
        // finishes with.
        return {};
    }

    SwfShapeRecord selectStyles(uint32_t fill1, uint32_t line, bool move, int32_t x, int32_t y)
    {
        SwfShapeRecord record;
        record.kind = Kind::StyleChange;
        record.hasFillStyle1 = true;
        record.fillStyle1 = fill1;
        // A line style of 0 means none is selected, so hasLineStyle is set only for a nonzero
        // index, while fill style 1 is flagged in every call.
        record.hasLineStyle = line != 0;
        record.lineStyle = line;
        record.hasMoveTo = move;
        record.moveX = x;
        record.moveY = y;
        return record;
    }

    // Builds the bitmap fill matrix the first cases expect: only the scale fields and the
    // translate width are set, with equal X and Y scale.
    SwfMatrix pixelScale(uint32_t translateBits)
    {
        SwfMatrix matrix;
        matrix.hasScale = true;
        matrix.scaleBits = 22;
        matrix.scaleX = matrix.scaleY = 0x140000;
        matrix.translateBits = translateBits;
        return matrix;
    }

    SwfShape bitmapRectangle()
    {
        SwfShape shape;
        shape.code = TagCode::DefineShape;
        shape.id = 2;
        shape.bounds = { 12, 0, 2000, 0, 2000 };
        SwfFillStyle fill;
        fill.kind = SwfFillStyle::Kind::Bitmap;
        fill.type = 0x41;
        fill.bitmapId = 1;
        fill.matrix = pixelScale(0);
        shape.fillStyles = { fill };
        shape.fillIndexBits = 1;
        // The path starts at the origin without a move, and the four edges of 2000 go round the
        // square and sum to zero in both axes, returning to the start.
        shape.records = { selectStyles(1, 0, false, 0, 0), edge(0, 2000), edge(2000, 0),
            edge(0, -2000), edge(-2000, 0), endRecord() };
        return shape;
    }

    SwfShape outlinedSquare()
    {
        SwfShape shape;
        shape.code = TagCode::DefineShape;
        shape.id = 3;
        shape.bounds = { 8, -10, 110, -10, 110 };
        SwfFillStyle fill;
        fill.color = { 255, 0, 0 };
        shape.fillStyles = { fill };
        shape.lineStyles = { { 20, { 0, 0, 0 } } };
        shape.fillIndexBits = 1;
        shape.lineIndexBits = 1;
        // Moves to (100, 0) first, then four edges of 100 trace the square back to (100, 0).
        shape.records = { selectStyles(1, 1, true, 100, 0), edge(0, 100), edge(-100, 0),
            edge(0, -100), edge(100, 0), endRecord() };
        return shape;
    }

    TEST(SwfShapeDecode, DecodesShapeTagsFieldByField)
    {
        // Both bitmap cases share this body, so only the header form differs and both must give
        // the same shape.
        const char* const zellBody
            = "02 00 60 00 3E 80 00 3E 80 01 41 01 00 D9 40 00 05 00 00 00 00 "
              "10 13 D2 FA 1D 0F A1 D3 06 1D 10 60 00";
        const struct {
            const char* name;
            std::string tag;
            SwfShape want;
        } cases[] = {
            { "bitmap rectangle, long header", std::string("BF 00 22 00 00 00 ") + zellBody,
                bitmapRectangle() },
            { "bitmap rectangle, short header", std::string("A2 00 ") + zellBody,
                bitmapRectangle() },
            { "solid fill and outline",
                "A0 00 03 00 47 B3 77 B3 70 01 00 FF 00 00 01 14 00 00 00 00 11 35 0C 80 1E CB 26 "
                "C4 "
                "E6 CC E6 C3 20 00",
                outlinedSquare() },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // tagOf splits the tag out of a generated movie, so these cases also go through the
            // container reader's header parsing.
            const auto shape = decodeShape(tagOf(c.tag));
            // On failure the decoder's error detail is printed, and the assert keeps value() from
            // being read.
            ASSERT_TRUE(shape) << shape.error().detail;
            EXPECT_EQ(shape.value(), c.want);
        }
    }

    // A shape without styles whose records are `records`, so single edges can be read.
    SwfTag bareShape(const std::string& records)
    {
        // The fixed prefix comes before the records, so each case supplies only record bytes.
        const Bytes body = concat({ hexBytes("01 00 00 00 00 00"), hexBytes(records) });
        // The length field matches the body and the third field is false, as for a short header.
        return { TagCode::DefineShape, static_cast<uint32_t>(body.size()), false, 0, body };
    }

    TEST(SwfShapeDecode, ReadsEachKindOfEdge)
    {
        // The edge's bytes, then zero bits for the end record where its padding is too short.
        const struct {
            const char* records;
            SwfShapeRecord want;
        } cases[] = {
            { "E9 7D 00 00", edge(0, 2000) },
            { "E8 7D 00 00", edge(2000, 0) },
            { "DA C9 9C 00", edge(100, -50) },
            { "C0 40", edge(1, 0) },
            { "FC 7F FF 80", edge(65535, 0) },
            { "88 4B F8 00", curve(1, 2, -1, -2) },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.records);
            const auto shape = decodeShape(bareShape(c.records));
            ASSERT_TRUE(shape) << shape.error().detail;
            // Each case must decode to exactly its one edge followed by the end record, so a stray
            // record read from padding bits fails the case.
            EXPECT_EQ(shape.value().records, (std::vector { c.want, endRecord() }));
        }
    }

    TEST(SwfShapeDecode, ReadsTheWideStyleCount)
    {
        // 254 fits the one-byte count, while 255 and above take the 0xFF escape followed by a
        // two-byte little-endian count, which covers both sides of the boundary and a count past
        // one byte.
        for (const int count : { 254, 255, 300 }) {
            SCOPED_TRACE(count);
            Bytes body = hexBytes("01 00 00");
            if (count < 255)
                body.push_back(static_cast<uint8_t>(count));
            else
                body.insert(body.end(),
                    { 0xFF, static_cast<uint8_t>(count), static_cast<uint8_t>(count >> 8) });
            // Each fill style is four bytes with the loop index as its second byte, so the last
            // style's red channel is count - 1, as checked below.
            for (int i = 0; i < count; ++i)
                body.insert(body.end(), { 0x00, static_cast<uint8_t>(i), 0x00, 0x00 });
            body.insert(body.end(), { 0x00, 0x90, 0x00 });
            // The length field is left at 0 here; only the body is given real content.
            const auto shape = decodeShape({ TagCode::DefineShape, 0, false, 0, body });
            ASSERT_TRUE(shape) << shape.error().detail;
            ASSERT_EQ(shape.value().fillStyles.size(), static_cast<size_t>(count));
            EXPECT_EQ(shape.value().fillStyles.back().color.red, static_cast<uint8_t>(count - 1));
            // The trailing bytes are the same in every case, so the index width is expected to be
            // 9 for 254 and 255 styles as well as 300, not the smallest width that fits the count.
            EXPECT_EQ(shape.value().fillIndexBits, 9u);
        }
    }

    TEST(SwfShapeDecode, ReadsNewStylesInsideTheRecords)
    {
        // Code 22 starts without styles; its first record brings one fill, the second uses it.
        const auto shape = decodeShape(tagWithBody(
            TagCode::DefineShape2, hexBytes("01 00 00 00 00 00 40 01 00 FF 00 00 00 10 12 00")));
        ASSERT_TRUE(shape) << shape.error().detail;
        SwfShapeRecord newStyles;
        newStyles.kind = Kind::StyleChange;
        newStyles.hasNewStyles = true;
        // The designated initializer leaves every field but the colour at its default.
        newStyles.newFillStyles = { SwfFillStyle { .color = { 255, 0, 0 } } };
        EXPECT_EQ(shape.value().code, TagCode::DefineShape2);
        // The record that brings the new styles comes first; the next style change selects fill 1,
        // which must refer to those new styles.
        EXPECT_EQ(shape.value().records,
            (std::vector { newStyles, selectStyles(1, 0, false, 0, 0), endRecord() }));
    }

    TEST(SwfShapeDecode, RejectsBrokenShapes)
    {
        const struct {
            const char* name;
            SwfTag tag;
            const char* error;
        } cases[] = {
            { "fill index past the styles",
                { TagCode::DefineShape, 0, false, 0,
                    hexBytes("01 00 00 01 00 FF 00 00 00 20 12 00") },
                "fill style index 2 refers past the 1 fill styles" },
            { "gradient fill", { TagCode::DefineShape, 0, false, 0, hexBytes("01 00 00 01 10 00") },
                "fill style type 16 is not supported" },
            { "no end record", bareShape("E9 7D"), "a record runs past the end of the tag" },
            { "bytes after the end record", bareShape("00 00"),
                "1 bytes are left over at the end of the tag" },
            { "bounds cut short", { TagCode::DefineShape, 0, false, 0, hexBytes("01 00 78 00") },
                "a record runs past the end of the tag" },
            { "not a shape tag", { TagCode::PlaceObject2, 0, false, 0, {} },
                "tag code 26: a tag of code 26 is not a shape" },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Each case must fail, and only a substring of the detail is matched, so extra context
            // such as the tag code prefix in the last case is allowed.
            const auto shape = decodeShape(c.tag);
            ASSERT_FALSE(shape);
            EXPECT_TRUE(contains(shape.error().detail, c.error));
        }
    }

} // namespace
} // namespace brindlecast::swfread::test
