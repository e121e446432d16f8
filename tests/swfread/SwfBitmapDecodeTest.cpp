/*
 * Checks how the decoder reads bitmap definition tags. A JPEG tag must give back its id, the bare
 * JPEG bytes, whether extra marker bytes wrapped them, and any zlib alpha data after the JPEG.
 * Lossless tags are built by compressing the expected colour table and pixels, so decoding must
 * split the data back into exactly those parts. Broken tags must fail with a message that names
 * the cause. Expected values come either from hand-built structs or from fixed byte bodies, and
 * errors are collected first and then matched by substring.
 */
#include "SwfTestBytes.h"
#include "swfread/SwfTagDecoders.h"

#include <gtest/gtest.h>

namespace brindlecast::swfread::test
{
namespace
{

    // 1000 filler bytes with a JPEG start marker (FF D8) at the front and an end marker (FF D9) at
    // the back, so the decoder can tell the bare stream apart from extra markers around it.
    Bytes sampleJpeg()
    {
        Bytes jpeg(1000);
        for (size_t i = 0; i < jpeg.size(); ++i)
            jpeg[i] = static_cast<uint8_t>(i * 7);
        jpeg[0] = 0xFF;
        jpeg[1] = 0xD8;
        jpeg[998] = 0xFF;
        jpeg[999] = 0xD9;
        return jpeg;
    }

    // Every case carries id 7 and the same 1000-byte JPEG. The wrapped cases add marker bytes
    // before and after that JPEG, and the decoder must report wrapped as true and still return
    // only the bare 1000 bytes. In the JPEG3 cases the alpha data is whatever follows the JPEG;
    // when nothing follows, alpha is empty.
    TEST(SwfBitmapDecode, UnwrapsTheEmbeddedJpegAndKeepsItsAlphaData)
    {
        const Bytes jpeg = sampleJpeg();
        const Bytes alpha = zlibCompress(hexBytes("00 80 FF"));
        const struct {
            const char* name;
            SwfTag tag;
            TagCode code;
            bool wrapped;
            Bytes alpha;
        } cases[] = {
            { "wrapped as the writer does",
                tagOf(toHex(concat(
                    { hexBytes("7F 05 F0 03 00 00 07 00 FF D9 FF D8"), jpeg, hexBytes("FF D9") }))),
                TagCode::DefineBitsJPEG2, true, {} },
            { "stored without the wrapper",
                tagOf(toHex(concat({ hexBytes("7F 05 EA 03 00 00 07 00"), jpeg }))),
                TagCode::DefineBitsJPEG2, false, {} },
            { "with alpha data after the JPEG",
                tagWithBody(TagCode::DefineBitsJPEG3,
                    concat({ hexBytes("07 00 E8 03 00 00"), jpeg, alpha })),
                TagCode::DefineBitsJPEG3, false, alpha },
            { "with alpha, the JPEG wrapped",
                tagWithBody(TagCode::DefineBitsJPEG3,
                    concat({ hexBytes("07 00 EE 03 00 00 FF D9 FF D8"), jpeg, hexBytes("FF D9"),
                        alpha })),
                TagCode::DefineBitsJPEG3, true, alpha },
            { "with an empty alpha plane",
                tagWithBody(
                    TagCode::DefineBitsJPEG3, concat({ hexBytes("07 00 E8 03 00 00"), jpeg })),
                TagCode::DefineBitsJPEG3, false, {} },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // decodeJpegBitmap only unwraps and splits the tag; alpha stays compressed here and is
            // inflated separately by inflateJpegAlpha.
            const auto bitmap = decodeJpegBitmap(c.tag);
            ASSERT_TRUE(bitmap) << bitmap.error().detail;
            EXPECT_EQ(bitmap.value().code, c.code);
            EXPECT_EQ(bitmap.value().id, 7);
            EXPECT_EQ(bitmap.value().wrapped, c.wrapped);
            EXPECT_EQ(bitmap.value().jpeg, jpeg);
            EXPECT_EQ(bitmap.value().alpha, c.alpha);
        }
    }

    // The alpha data must inflate to exactly one byte per pixel. Four compressed bytes pass for 4
    // pixels, and the same data asked for 5 pixels fails with both counts in the message.
    TEST(SwfBitmapDecode, InflatesJpegAlphaToOneBytePerPixel)
    {
        SwfJpegBitmap bitmap;
        bitmap.code = TagCode::DefineBitsJPEG3;
        bitmap.alpha = zlibCompress(hexBytes("00 80 FF 40"));
        const auto plane = inflateJpegAlpha(bitmap, 4);
        ASSERT_TRUE(plane) << plane.error().detail;
        EXPECT_EQ(plane.value(), hexBytes("00 80 FF 40"));
        const auto shortPlane = inflateJpegAlpha(bitmap, 5);
        ASSERT_FALSE(shortPlane);
        EXPECT_TRUE(contains(shortPlane.error().detail,
            "the alpha data inflates to 4 bytes instead of the expected 5"))
            << shortPlane.error().detail;
    }

    // Each expected struct also supplies the tag's data, so the cases cover the different layouts.
    // The padded 1 x 2 case has 8 pixel bytes, two rows of one byte each padded to 4. The 32-bit
    // case needs 8 bytes for its 2 pixels with no padding and has no table. The 15-bit case pads
    // its one 2-byte pixel to 4.
    TEST(SwfBitmapDecode, InflatesLosslessBitmaps)
    {
        const Bytes table = hexBytes("FF 00 00 FF 00 00 FF FF");
        const Bytes pixels = hexBytes("00 01 01 00");
        SwfLosslessBitmap mapped { TagCode::DefineBitsLossless2, 1, 3, 4, 1, 2, table, 4, pixels };
        SwfLosslessBitmap mappedNoAlpha { TagCode::DefineBitsLossless, 2, 3, 1, 2, 2,
            hexBytes("FF 00 00 00 00 FF"), 4, hexBytes("00 AA AA AA 01 BB BB BB") };
        SwfLosslessBitmap direct { TagCode::DefineBitsLossless2, 3, 5, 1, 2, 0, {}, 4,
            hexBytes("FF 10 20 30 80 40 50 60") };
        SwfLosslessBitmap pix15 { TagCode::DefineBitsLossless, 4, 4, 1, 1, 0, {}, 4,
            hexBytes("7C 00 00 00") };
        const struct {
            const char* name;
            Bytes header;
            const SwfLosslessBitmap& want;
        } cases[] = {
            { "4 x 1, two colours with alpha", hexBytes("01 00 03 04 00 01 00 01"), mapped },
            { "1 x 2, two colours without alpha, rows padded", hexBytes("02 00 03 01 00 02 00 01"),
                mappedNoAlpha },
            { "1 x 2, 32-bit pixels, no table size byte", hexBytes("03 00 05 01 00 02 00"),
                direct },
            { "1 x 1, 15-bit pixel, row padded", hexBytes("04 00 04 01 00 01 00"), pix15 },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // The compressed data is the colour table followed by the pixels, the order the
            // decoder must split it back in.
            const Bytes data = concat({ c.want.colorTable, c.want.pixels });
            const auto bitmap = decodeLosslessBitmap(
                tagWithBody(c.want.code, concat({ c.header, zlibCompress(data) })));
            ASSERT_TRUE(bitmap) << bitmap.error().detail;
            // Comparing whole structs checks the header fields, the table and the pixels together.
            EXPECT_EQ(bitmap.value(), c.want);
        }
    }

    // Every error is computed while the table is built, then checked by substring so the message
    // may carry more text. The header is the mapped case's 4 x 1 header, whose data is 8 table
    // bytes plus 4 pixel bytes, 12 in all, so 11 and 13 bytes are one short and one long. Code 21
    // in the last message is the DefineBitsJPEG2 code given to the lossless decoder.
    TEST(SwfBitmapDecode, RejectsBrokenBitmaps)
    {
        const Bytes header = hexBytes("01 00 03 04 00 01 00 01");
        // Both lambdas read error() without checking the result, so every case built with them
        // must make decoding fail.
        const auto lossless
            = [](const SwfTag& tag) { return decodeLosslessBitmap(tag).error().detail; };
        const auto jpeg = [](const SwfTag& tag) { return decodeJpegBitmap(tag).error().detail; };
        const struct {
            const char* name;
            std::string error;
            const char* want;
        } cases[] = {
            { "pixel data one byte short",
                lossless(tagWithBody(TagCode::DefineBitsLossless2,
                    concat({ header, zlibCompress(Bytes(11, 0x11)) }))),
                "the bitmap data inflates to 11 bytes instead of the expected 12" },
            { "pixel data one byte long",
                lossless(tagWithBody(TagCode::DefineBitsLossless2,
                    concat({ header, zlibCompress(Bytes(13, 0x11)) }))),
                "the bitmap data inflates to more than the expected 12 bytes" },
            { "data not zlib",
                lossless(tagWithBody(
                    TagCode::DefineBitsLossless2, concat({ header, hexBytes("00 00 00 00") }))),
                "the bitmap data is not valid zlib data" },
            { "no data", lossless(tagWithBody(TagCode::DefineBitsLossless2, header)),
                "the bitmap data is truncated" },
            { "unknown format",
                lossless(
                    tagWithBody(TagCode::DefineBitsLossless2, hexBytes("01 00 07 04 00 01 00"))),
                "bitmap format 7 is not supported" },
            { "too many pixels",
                lossless(tagWithBody(
                    TagCode::DefineBitsLossless2, hexBytes("01 00 05 FF FF FF FF 78 9C"))),
                "a bitmap of 65535 x 65535 pixels is over the limit" },
            { "header cut short",
                lossless(tagWithBody(TagCode::DefineBitsLossless2, hexBytes("01 00 03 04"))),
                "a record runs past the end of the tag" },
            { "JPEG tag without an id", jpeg(tagWithBody(TagCode::DefineBitsJPEG2, hexBytes("01"))),
                "a record runs past the end of the tag" },
            { "JPEG with alpha, the JPEG's size past the end",
                jpeg(tagWithBody(
                    TagCode::DefineBitsJPEG3, hexBytes("01 00 05 00 00 00 FF D8 FF D9"))),
                "the JPEG data of 5 bytes runs past the end of the tag" },
            { "JPEG with alpha without the JPEG's size",
                jpeg(tagWithBody(TagCode::DefineBitsJPEG3, hexBytes("01 00 05"))),
                "a record runs past the end of the tag" },
            { "wrong code", lossless(tagWithBody(TagCode::DefineBitsJPEG2, header)),
                "a tag of code 21 is not a lossless bitmap" },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_TRUE(contains(c.error, c.want));
        }
    }

} // namespace
} // namespace brindlecast::swfread::test
