/*
 * Checks the exact bytes written for the basic records: rectangles, matrices, colours, colour
 * transforms and strings. Each case runs a writer lambda on the stream that CheckVectors supplies,
 * and the result is compared with the expected hex.
 */
#include "ByteVectors.h"
#include "swfwrite/BackgroundColor.h"
#include "swfwrite/Color.h"
#include "swfwrite/ColorTransformWithAlpha.h"
#include "swfwrite/Matrix.h"
#include "swfwrite/Rect.h"
#include "swfwrite/SwfStream.h"
#include "swfwrite/SwfString.h"

using namespace brindlecast;
using namespace swfwritetest;

TEST(BasicRecords, WireForms)
{
    // Bit widths follow the largest value plus a sign bit. 2000 needs 12 bits, so the 5-bit width
    // and four 12-bit fields take 53 bits, padded to 7 bytes. 11000 needs 15 bits, giving 65 bits
    // and 9 bytes. 110 needs 8 bits, giving 37 bits and 5 bytes.
    CheckVectors({
        { "rect 2000 x 2000, width 12", [](auto& s) { Rect(0, 0, 2000, 2000).Write(s); },
            hexBytes("60 00 3E 80 00 3E 80") },
        { "rect -10..110, width 8", [](auto& s) { Rect(-10, -10, 110, 110).Write(s); },
            hexBytes("47 B3 77 B3 70") },
        { "rect 11000 x 8000, width 15", [](auto& s) { Rect(0, 0, 11000, 8000).Write(s); },
            hexBytes("78 00 05 5F 00 00 0F A0 00") },
        { "identity matrix", [](auto& s) { Matrix().Write(s); }, hexBytes("00") },
        { "matrix scale 20, translate width 1",
            [](auto& s) { Matrix(1, 0x140000, 0x140000, 0, 0, 0, 0, 0).Write(s); },
            hexBytes("D9 40 00 05 00 00 01 00") },
        { "matrix translate 200, -100",
            [](auto& s) { Matrix(0, 0, 0, 0, 0, 0, 200, -100).Write(s); },
            hexBytes("12 C8 CE 00") },
        { "matrix translate 100, 60 (a piece at pixel 5, 3)",
            [](auto& s) { Matrix(0, 0, 0, 0, 0, 0, 100, 60).Write(s); }, hexBytes("10 C8 78") },
        { "matrix scale 1 with empty rotation",
            [](auto& s) { Matrix(1, 0x10000, 0x10000, 1, 0, 0, 0, 0).Write(s); },
            hexBytes("C9 00 00 40 00 21 02 00") },
        { "colour without alpha", [](auto& s) { Color(255, 0, 0).Write(s); },
            hexBytes("FF 00 00") },
        { "colour with alpha",
            [](auto& s) {
                // Without SetWriteAlpha the colour writes three bytes. With it, a fourth alpha
                // byte follows, and that byte is FF for a colour built from three channels.
                Color color(255, 0, 0);
                color.SetWriteAlpha(true);
                color.Write(s);
            },
            hexBytes("FF 00 00 FF") },
        { "colour channels keep their low byte",
            [](auto& s) { BackgroundColor(0x1FF, 256, 0).Write(s); }, hexBytes("FF 00 00") },
        { "invisible colour transform",
            [](auto& s) { ColorTransformWithAlpha(1, 0, 0, 0, 0, 0, 0, 0, 0, 0).Write(s); },
            hexBytes("44 00") },
        // Multiply flag first: 1, add 0, width 10 (256 + sign), four 10-bit terms.
        { "colour transform with multiply terms",
            [](auto& s) { ColorTransformWithAlpha(0, 1, 256, 256, 256, 256, 0, 0, 0, 0).Write(s); },
            hexBytes("A9 00 40 10 04 00") },
        { "string ab, terminated", [](auto& s) { SwfString("ab").Write(s, true); },
            hexBytes("61 62 00") },
        { "empty string, terminated", [](auto& s) { SwfString("").Write(s, true); },
            hexBytes("00") },
        { "string without terminator", [](auto& s) { SwfString("ab").Write(s, false); },
            hexBytes("61 62") },
    });
}
