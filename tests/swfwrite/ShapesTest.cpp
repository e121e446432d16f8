/*
 * Checks the bytes of shape definition tags and their parts: whole DefineShape and
 * DefineUnscaledBitmapShape tags, straight edge, end and style change records, the fill style
 * count escape and style index numbering. Shapes are built in a fixed order: add styles, call
 * FinishStyleArrays, add shape records, then Write. The expected tag bodies are shared constants,
 * so the two bitmap tags differ only in their headers.
 */
#include "ByteVectors.h"
#include "swfwrite/BitmapFill.h"
#include "swfwrite/Color.h"
#include "swfwrite/DefineShape.h"
#include "swfwrite/DefineUnscaledBitmapShape.h"
#include "swfwrite/EndShapeRecord.h"
#include "swfwrite/FillStyleArray.h"
#include "swfwrite/Matrix.h"
#include "swfwrite/Rect.h"
#include "swfwrite/SolidFill.h"
#include "swfwrite/StraightEdgeRecord.h"
#include "swfwrite/StyleChangeRecord.h"
#include "swfwrite/SwfStream.h"
#include "swfwrite/UnscaledBitmapFill.h"

using namespace brindlecast;
using namespace swfwritetest;

namespace
{

// The outline of a 2000-twip square drawn clockwise from the origin.
template <class Shape> void AddSquareOutline(Shape& shape)
{
    // The four edges sum to zero on both axes, so the outline closes at its start.
    shape.AddShapeRecord(new StyleChangeRecord(0, 0, 1, 0, 0, 0, 0, 0, 1, 0, nullptr, nullptr));
    shape.AddShapeRecord(new StraightEdgeRecord(0, 2000));
    shape.AddShapeRecord(new StraightEdgeRecord(2000, 0));
    shape.AddShapeRecord(new StraightEdgeRecord(0, -2000));
    shape.AddShapeRecord(new StraightEdgeRecord(-2000, 0));
    shape.AddShapeRecord(new EndShapeRecord());
}

// Id 2, bounds 2000 x 2000, one bitmap fill of character 1 (pixel-for-pixel matrix), square.
const Bytes kBitmapSquareBody
    = hexBytes("02 00 60 00 3E 80 00 3E 80 01 41 01 00 D9 40 00 05 00 00 00"
               "00 10 13 D2 FA 1D 0F A1 D3 06 1D 10 60 00");

// Id 3, bounds -10..110, red fill and a 1-pixel black line, 100-twip square moved to (100, 0).
const Bytes kRedSquareBody = hexBytes("03 00 47 B3 77 B3 70 01 00 FF 00 00 01 14 00 00 00 00 11 35"
                                      "0C 80 1E CB 26 C4 E6 CC E6 C3 20 00");

// Edge records are bit-packed, so the stream is padded to show the record as whole bytes.
void WriteEdge(SwfStream& stream, S32 dx, S32 dy)
{
    StraightEdgeRecord(dx, dy).Write(stream);
    stream.PadToByte();
}

} // namespace

TEST(Shapes, TagsWithBodies)
{
    CheckVectors({
        { "pixel-for-pixel bitmap square, always the long header",
            [](auto& s) {
                DefineUnscaledBitmapShape shape(2, new Rect(0, 0, 2000, 2000));
                // Both bitmap tags carry the same 34-byte body. The unscaled bitmap shape writes
                // the long header BF 00 followed by a 32-bit length of 0x22. DefineShape below
                // uses the short form, 2 << 6 | 34 = 0xA2.
                EXPECT_EQ(shape.AddFillStyle(new UnscaledBitmapFill(0, 1)), 1u);
                shape.FinishStyleArrays();
                AddSquareOutline(shape);
                shape.Write(s);
            },
            concat({ hexBytes("BF 00 22 00 00 00"), kBitmapSquareBody }) },
        // The same square with a 7-byte bitmap matrix (scale 1.0) makes a 34-byte body too.
        { "bitmap square with its own matrix, short header for 34 bytes",
            [](auto& s) {
                DefineShape shape(2, new Rect(0, 0, 2000, 2000));
                shape.AddFillStyle(
                    new BitmapFill(0, 1, new Matrix(1, 0x10000, 0x10000, 0, 0, 0, 0, 0)));
                shape.FinishStyleArrays();
                AddSquareOutline(shape);
                shape.Write(s);
            },
            hexBytes("A2 00 02 00 60 00 3E 80 00 3E 80 01 41 01 00 C9 00 00 40 00 01 00"
                     "00 10 13 D2 FA 1D 0F A1 D3 06 1D 10 60 00") },
        { "solid fill and line style square",
            [](auto& s) {
                DefineShape shape(3, new Rect(-10, -10, 110, 110));
                // The first fill style and the first line style each get index 1. The 32-byte body
                // gives the short header 2 << 6 | 32 = 0xA0.
                EXPECT_EQ(shape.AddSolidFillStyle(new Color(255, 0, 0)), 1u);
                EXPECT_EQ(shape.AddLineStyle(20, new Color(0, 0, 0)), 1u);
                shape.FinishStyleArrays();
                shape.AddShapeRecord(
                    new StyleChangeRecord(0, 1, 1, 0, 1, 100, 0, 0, 1, 1, nullptr, nullptr));
                shape.AddShapeRecord(new StraightEdgeRecord(0, 100));
                shape.AddShapeRecord(new StraightEdgeRecord(-100, 0));
                shape.AddShapeRecord(new StraightEdgeRecord(0, -100));
                shape.AddShapeRecord(new StraightEdgeRecord(100, 0));
                shape.AddShapeRecord(new EndShapeRecord());
                shape.Write(s);
            },
            concat({ hexBytes("A0 00"), kRedSquareBody }) },
    });
}

TEST(Shapes, WritingTwiceGivesTheSameBytes)
{
    // Writing must leave the shape unchanged, so a second Write into a fresh stream repeats the
    // first byte for byte.
    DefineUnscaledBitmapShape shape(1, new Rect(0, 0, 2000, 2000));
    shape.AddFillStyle(new UnscaledBitmapFill(0, 1));
    shape.FinishStyleArrays();
    AddSquareOutline(shape);
    SwfStream first;
    SwfStream second;
    shape.Write(first);
    shape.Write(second);
    EXPECT_TRUE(sameBytes(Contents(second), Contents(first)));
}

TEST(Shapes, Records)
{
    // In a straight edge the 4-bit width field stores the bit count minus 2. For 2000, which needs
    // 12 bits, E9 carries width 10 with the vertical flag, and 7D 00 holds 2000 padded. The value
    // 1 uses width 0 for 2 bits, and 65535 uses the largest field value, 15, for 17 bits.
    CheckVectors({
        { "vertical edge 2000", [](auto& s) { WriteEdge(s, 0, 2000); }, hexBytes("E9 7D 00") },
        { "horizontal edge 2000", [](auto& s) { WriteEdge(s, 2000, 0); }, hexBytes("E8 7D 00") },
        { "general edge 100, -50", [](auto& s) { WriteEdge(s, 100, -50); }, hexBytes("DA C9 9C") },
        { "shortest edge", [](auto& s) { WriteEdge(s, 1, 0); }, hexBytes("C0 40") },
        { "longest edge", [](auto& s) { WriteEdge(s, 65535, 0); }, hexBytes("FC 7F FF 80") },
        { "end record", [](auto& s) { EndShapeRecord().Write(s); }, hexBytes("00") },
        // Flags 0 00011: fill style 1 and move-to, 9-bit move (-200, 255), 2-bit fill index 3.
        { "style change with move and fill index",
            [](auto& s) {
                StyleChangeRecord change(0, 0, 1, 0, 1, -200, 255, 0, 3, 0, nullptr, nullptr);
                // Fill index 3 needs two bits, and the width is set here because no shape supplies
                // it.
                change.SetFillBits(2);
                change.Write(s);
                s.PadToByte();
            },
            hexBytes("15 33 87 FE") },
    });
}

TEST(Shapes, StyleArrayCountEscapesAt255)
{
    struct Case {
        U32 styles;
        Bytes start;
    };
    for (const Case& c : { Case { 254, hexBytes("FE 00 00 00 00") },
             Case { 255, hexBytes("FF FF 00 00 00 00 00") } }) {
        SCOPED_TRACE(c.styles);
        FillStyleArray array;
        for (U32 i = 0; i < c.styles; ++i)
            array.Add(new SolidFill(new Color(0, 0, 0)));
        SwfStream stream;
        array.Write(stream);
        const Bytes bytes = Contents(stream);
        // Each black solid fill takes four bytes, so 254 styles give 1 + 1016 bytes and 255 styles
        // give 3 + 1020. Only the count and the first fill are compared.
        ASSERT_EQ(bytes.size(), c.start.size() - 4 + 4 * c.styles);
        EXPECT_TRUE(sameBytes(Bytes(bytes.begin(), bytes.begin() + c.start.size()), c.start));
    }
}

TEST(Shapes, StyleIndexesCountFromOne)
{
    DefineShape shape(1, new Rect(0, 0, 20, 20));
    // Fill styles are numbered from 1 across solid and bitmap fills alike. Line styles keep a
    // separate count that also starts at 1.
    EXPECT_EQ(shape.AddSolidFillStyle(new Color(1, 2, 3)), 1u);
    EXPECT_EQ(shape.AddSolidFillStyle(new Color(4, 5, 6)), 2u);
    EXPECT_EQ(shape.AddFillStyle(new BitmapFill(0, 7, new Matrix())), 3u);
    EXPECT_EQ(shape.AddLineStyle(20, new Color(0, 0, 0)), 1u);
}
