/*
 * Tests the bitmap tag writers by writing each tag to an SwfStream, splitting the output into code
 * and body with SplitTag, and comparing fixed header bytes directly and deflated data after
 * inflating it. The cases also check when caller buffers are read: JPEG bytes are still read at
 * Write time, while lossless data and the JPEG alpha plane are taken when the tag is made, so the
 * tests change or free the buffers in between. The alpha plane is checked both with and without a
 * CompressionPool.
 */
#include "ByteVectors.h"
#include "swfwrite/CompressionPool.h"
#include "swfwrite/DefineBitsJPEG2.h"
#include "swfwrite/DefineBitsJPEG3.h"
#include "swfwrite/DefineBitsLossless.h"
#include "swfwrite/DefineBitsLossless2.h"
#include "swfwrite/SwfStream.h"

#include <memory>

using namespace brindlecast;
using namespace swfwritetest;

namespace
{

// Deterministic filler: byte i is seed + 7i truncated to 8 bits, so seed 3 gives 3, 10, 17 and so
// on.
Bytes Pattern(std::size_t n, U8 seed)
{
    Bytes bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<U8>(seed + i * 7);
    return bytes;
}

struct WrittenTag {
    U16 code;
    Bytes body;
};

// Splits one written tag into its code and body, checking that the length field matches.
WrittenTag SplitTag(const Bytes& bytes)
{
    WrittenTag tag {};
    EXPECT_GE(bytes.size(), 2u);
    if (bytes.size() < 2)
        return tag;
    // The first two bytes form a little-endian word whose top 10 bits are the tag code and whose
    // low 6 bits are the length.
    const U32 word = bytes[0] | (bytes[1] << 8);
    tag.code = static_cast<U16>(word >> 6);
    U32 length = word & 0x3F;
    std::size_t start = 2;
    // A six-bit length of 63 means a 32-bit little-endian length follows, moving the body start to
    // byte 6.
    if (length == 0x3F) {
        length = bytes[2] | (bytes[3] << 8) | (bytes[4] << 16) | (static_cast<U32>(bytes[5]) << 24);
        start = 6;
    }
    // The check is an EXPECT, so a mismatch is reported but everything after the header is still
    // taken as the body.
    EXPECT_EQ(bytes.size(), start + length) << "length field does not match the body";
    tag.body.assign(bytes.begin() + static_cast<long>(start), bytes.end());
    return tag;
}

WrittenTag WriteTag(Tag& tag)
{
    SwfStream stream;
    tag.Write(stream);
    return SplitTag(Contents(stream));
}

Bytes InflateFrom(const Bytes& body, std::size_t offset)
{
    // The tags put their deflated data after fixed fields, so inflation starts at the given offset
    // and runs to the end.
    return Inflate(body.data() + offset, body.size() - offset);
}

} // namespace

TEST(Bitmaps, JpegIsEmbeddedBehindAnEmptyTable)
{
    const Bytes jpeg = Pattern(1000, 3);
    DefineBitsJPEG2 tag(1, jpeg.data(), static_cast<U32>(jpeg.size()));
    SwfStream stream;
    tag.Write(stream);
    EXPECT_TRUE(sameBytes(Contents(stream),
        concat({ hexBytes("7F 05 F0 03 00 00 01 00 FF D9 FF D8"), jpeg, hexBytes("FF D9") })));
}

TEST(Bitmaps, JpegBytesAreReferencedUntilTheMovieIsWritten)
{
    Bytes jpeg = Pattern(100, 0);
    DefineBitsJPEG2 tag(1, jpeg.data(), static_cast<U32>(jpeg.size()));
    // This change after construction must appear in the written body, which shows the tag still
    // reads the caller's bytes when it is written.
    jpeg[50] = 0xEE;
    const WrittenTag written = WriteTag(tag);
    // The body is the 100 JPEG bytes plus 8 others, with the JPEG data from body offset 6, so the
    // changed byte lands at 56.
    ASSERT_EQ(written.body.size(), 108u);
    EXPECT_EQ(written.body[6 + 50], 0xEE);
}

TEST(Bitmaps, LosslessLayouts)
{
    struct Case {
        std::string name;
        U8 format;
        U16 width;
        U16 height;
        U32 tableSize;
        U8 withAlpha;
        U16 wantCode;
        Bytes wantHead; // after the id
        std::size_t tableBytes;
        std::size_t pixelBytes;
    };
    const Case cases[] = {
        { "4 x 1 pixels, 2 entries with alpha", 3, 4, 1, 2, 1, 36, hexBytes("03 04 00 01 00 01"), 8,
            4 },
        { "full 256-entry table with alpha", 3, 8, 2, 256, 1, 36, hexBytes("03 08 00 02 00 FF"),
            1024, 16 },
        { "without alpha, 3-byte entries", 3, 4, 2, 16, 0, 20, hexBytes("03 04 00 02 00 0F"), 48,
            8 },
        { "32-bit pixels carry no table size", 5, 3, 2, 0, 1, 36, hexBytes("05 03 00 02 00"), 0,
            24 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // tableBytes is 4 bytes per entry with alpha and 3 without, so 16 entries without alpha
        // give 48; pixelBytes is width times height for format 3 and four times that for format 5,
        // so 3 x 2 gives 24.
        auto table = std::make_unique<Bytes>(Pattern(c.tableBytes, 1));
        auto pixels = std::make_unique<Bytes>(Pattern(c.pixelBytes, 2));
        const Bytes wantData = concat({ *table, *pixels });
        // An empty table is passed as nullptr, as in the format 5 case with no table.
        DefineBitsLossless tag(1, c.format, c.width, c.height, c.tableSize,
            table->empty() ? nullptr : table->data(), pixels->data(), c.withAlpha);
        // The tag owns a compressed copy: the caller's buffers may go right away.
        table.reset();
        pixels.reset();

        // Across these cases the code follows withAlpha only: 36 with alpha and 20 without.
        const WrittenTag written = WriteTag(tag);
        EXPECT_EQ(written.code, c.wantCode);
        // The body starts with character id 1 in little-endian, then the fixed head; everything
        // after that must inflate to the table followed by the pixels.
        const Bytes head = concat({ hexBytes("01 00"), c.wantHead });
        ASSERT_GT(written.body.size(), head.size());
        EXPECT_TRUE(sameBytes(
            Bytes(written.body.begin(), written.body.begin() + static_cast<long>(head.size())),
            head));
        EXPECT_TRUE(sameBytes(InflateFrom(written.body, head.size()), wantData));
    }
}

// The worked example of docs/FORMAT.md: alpha first, colours premultiplied, no table.
TEST(Bitmaps, ThirtyTwoBitPixelsAsWorkedByHand)
{
    const Bytes pixels = hexBytes("FF FF 80 00  00 00 00 00");
    DefineBitsLossless2 tag(1, 5, 2, 1, 0, nullptr, pixels.data());
    SwfStream stream;
    tag.Write(stream);
    // Compared byte for byte, so this also pins the exact zlib output for this input.
    EXPECT_TRUE(sameBytes(Contents(stream),
        hexBytes("14 09 01 00 05 02 00 01 00 78 9C FB FF BF 81 01 04 00 11 F9 02 7F")));
}

TEST(Bitmaps, Lossless2IsTheAlphaVariant)
{
    const Bytes table = Pattern(8, 9);
    const Bytes pixels = Pattern(4, 5);
    // Unlike DefineBitsLossless it takes no alpha flag, and code 36 is expected.
    DefineBitsLossless2 tag(1, 3, 4, 1, 2, table.data(), pixels.data());
    EXPECT_EQ(tag.CharacterId(), 1);
    const WrittenTag written = WriteTag(tag);
    EXPECT_EQ(written.code, 36);
    // The first 8 body bytes are the id and fixed fields; the rest must inflate to the table
    // followed by the pixels.
    EXPECT_TRUE(sameBytes(Bytes(written.body.begin(), written.body.begin() + 8),
        hexBytes("01 00 03 04 00 01 00 01")));
    EXPECT_TRUE(sameBytes(InflateFrom(written.body, 8), concat({ table, pixels })));
}

TEST(Bitmaps, JpegWithAlphaCarriesItsSizeAndADeflatedAlphaPlane)
{
    const Bytes jpeg = Pattern(300, 5);
    const Bytes alpha = Pattern(6 * 4, 11);
    CompressionPool pool(2, 3, 100000);
    // The same expectations run once with a null compressor, on the calling thread as the trace
    // says, and once on the pool.
    for (CompressionPool* compressor : { static_cast<CompressionPool*>(nullptr), &pool }) {
        SCOPED_TRACE(compressor ? "on the pool" : "on the calling thread");
        // A fresh copy on each pass, since the plane is zeroed after the tag is made.
        Bytes plane = alpha;
        DefineBitsJPEG3 tag(
            1, jpeg.data(), static_cast<U32>(jpeg.size()), 6, 4, plane.data(), compressor);
        plane.assign(plane.size(), 0); // the plane was taken when the tag was made
        const WrittenTag written = WriteTag(tag);
        EXPECT_EQ(written.code, 35);
        // Body layout: a 2-byte id, the 4-byte JPEG size, the 300 JPEG bytes, then the deflated 6
        // x 4 = 24 byte alpha plane.
        ASSERT_GT(written.body.size(), 6 + jpeg.size());
        EXPECT_TRUE(sameBytes(Bytes(written.body.begin(), written.body.begin() + 6 + 300),
            concat({ hexBytes("01 00 2C 01 00 00"), jpeg })));
        EXPECT_TRUE(sameBytes(InflateFrom(written.body, 6 + jpeg.size()), alpha));
    }
}
