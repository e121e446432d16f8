/*
 * Turns bitmap tag bodies into records. Lossless bitmaps have their header fields checked and
 * their zlib data kept; only when asked is that data inflated and split into colour table and
 * pixels. JPEG bitmaps have any alpha stream split off and the writer's wrapper removed.
 */
#include "swfread/SwfBitReader.h"
#include "swfread/SwfFormatError.h"
#include "swfread/SwfInflate.h"
#include "swfread/SwfTagParsers.h"

#include <algorithm>
#include <array>

namespace brindlecast::swfread
{
namespace
{

    // Gives the bytes each pixel takes in the inflated data: 1 for a colour index, 2 for format 4
    // and 4 for format 5; any other format fails the tag.
    uint32_t bytesPerPixel(uint8_t format, SwfBitReader& reader)
    {
        switch (format) {
        case 3:
            return 1;
        case 4:
            return 2;
        case 5:
            return 4;
        default:
            reader.fail("bitmap format " + std::to_string(format) + " is not supported");
        }
    }

} // namespace

void inflateBitmapData(SwfLosslessBitmap& bitmap)
{
    // The table comes first in the inflated data; for example, 256 entries in a
    // DefineBitsLossless2 tag take 1024 bytes.
    const size_t tableBytes
        = size_t { bitmap.colorTableSize } * (bitmap.code == TagCode::DefineBitsLossless2 ? 4 : 3);
    const size_t imageBytes = size_t { bitmap.rowBytes } * bitmap.height;
    // The data must inflate to exactly the table plus the padded rows, so a short or overlong
    // stream fails here.
    std::vector<uint8_t> data
        = inflateExactly(bitmap.compressed, tableBytes + imageBytes, "the bitmap data");
    bitmap.colorTable.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(tableBytes));
    data.erase(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(tableBytes));
    bitmap.pixels = std::move(data);
    // Swapping with an empty vector releases the compressed buffer's memory, which clear would
    // keep.
    std::vector<uint8_t>().swap(bitmap.compressed);
}

SwfLosslessBitmap parseLosslessBitmap(const SwfTag& tag, bool inflate)
{
    expectTagCode(
        tag, { TagCode::DefineBitsLossless, TagCode::DefineBitsLossless2 }, "lossless bitmap");
    SwfBitReader reader(tag.body, "tag");
    SwfLosslessBitmap bitmap;
    bitmap.code = tag.code;
    bitmap.id = reader.readU16();
    bitmap.format = reader.readU8();
    bitmap.width = reader.readU16();
    bitmap.height = reader.readU16();
    const uint32_t pixelBytes = bytesPerPixel(bitmap.format, reader);
    if (bitmap.format == 3)
        bitmap.colorTableSize = uint32_t { reader.readU8() } + 1;
    // This is checked before any data is copied or inflated, so an oversized bitmap fails without
    // allocating.
    if (uint64_t { bitmap.width } * bitmap.height > kMaxBitmapPixels)
        reader.fail("a bitmap of " + std::to_string(bitmap.width) + " x "
            + std::to_string(bitmap.height) + " pixels is over the limit");
    // Rounds up to a multiple of 4: width 5 in format 4 gives 10 bytes, padded to 12.
    bitmap.rowBytes = (bitmap.width * pixelBytes + 3) & ~3u;
    const auto data = reader.rest();
    bitmap.compressed.assign(data.begin(), data.end());
    if (inflate)
        inflateBitmapData(bitmap);
    return bitmap;
}

SwfJpegBitmap parseJpegBitmap(const SwfTag& tag)
{
    static constexpr std::array<uint8_t, 4> kWrapperStart { 0xFF, 0xD9, 0xFF, 0xD8 };
    static constexpr std::array<uint8_t, 2> kWrapperEnd { 0xFF, 0xD9 };
    expectTagCode(tag, { TagCode::DefineBitsJPEG2, TagCode::DefineBitsJPEG3 }, "JPEG bitmap");
    SwfBitReader reader(tag.body, "tag");
    SwfJpegBitmap bitmap;
    bitmap.code = tag.code;
    bitmap.id = reader.readU16();
    // Only DefineBitsJPEG3 stores the JPEG's length; the bytes after the JPEG are the alpha
    // stream.
    const uint32_t jpegBytes = tag.code == TagCode::DefineBitsJPEG3 ? reader.readU32() : 0;
    auto data = reader.rest();
    if (tag.code == TagCode::DefineBitsJPEG3) {
        if (jpegBytes > data.size())
            reader.fail("the JPEG data of " + std::to_string(jpegBytes)
                + " bytes runs past the end of the tag");
        bitmap.alpha.assign(data.begin() + jpegBytes, data.end());
        data = data.first(jpegBytes);
    }
    // At least six bytes are needed, so the front and back markers cannot overlap.
    bitmap.wrapped = data.size() >= kWrapperStart.size() + kWrapperEnd.size()
        && std::ranges::equal(data.first(kWrapperStart.size()), kWrapperStart)
        && std::ranges::equal(data.last(kWrapperEnd.size()), kWrapperEnd);
    if (bitmap.wrapped)
        data = data.subspan(
            kWrapperStart.size(), data.size() - kWrapperStart.size() - kWrapperEnd.size());
    bitmap.jpeg.assign(data.begin(), data.end());
    return bitmap;
}

} // namespace brindlecast::swfread
