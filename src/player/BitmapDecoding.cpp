/*
 * Turns stored bitmap characters into premultiplied ARGB QImages, or into a text saying why they
 * cannot be shown. Lossless bitmaps are inflated when still compressed, checked against their
 * stride and height, then converted row by row through a 256-entry colour table for format 3 or
 * pixel by pixel otherwise. JPEG bitmaps are decoded to RGBA, joined with an inflated alpha plane
 * when there is one, and converted the same way. premultipliedPixel is the step both share.
 */
#include "player/BitmapDecoding.h"

#include "imaging/JpegImage.h"
#include "swfread/SwfTag.h"
#include "swfread/SwfTagDecoders.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace brindlecast::player
{
namespace
{

    // Holding each channel to alpha keeps the value valid as premultiplied: alpha 128 with red 200
    // gives red 128.
    QRgb premultipliedPixel(int alpha, int red, int green, int blue)
    {
        return qRgba(std::min(red, alpha), std::min(green, alpha), std::min(blue, alpha), alpha);
    }

    std::vector<QRgb> colorTable(const swfread::SwfLosslessBitmap& bitmap)
    {
        const bool withAlpha = bitmap.code == TagCode::DefineBitsLossless2;
        const size_t entryBytes = withAlpha ? 4 : 3;
        // Entries left unset stay transparent black, so an index past the stored table draws
        // nothing.
        std::vector<QRgb> table(256, qRgba(0, 0, 0, 0));
        // The smallest of 256, the declared size and the entries the bytes really hold, so the
        // loop never reads past the data: declared 10 with 27 bytes of RGB gives 9.
        const size_t entries = std::min<size_t>(
            { table.size(), bitmap.colorTableSize, bitmap.colorTable.size() / entryBytes });
        for (size_t i = 0; i < entries; ++i) {
            const uint8_t* entry = &bitmap.colorTable[i * entryBytes];
            table[i] = premultipliedPixel(withAlpha ? entry[3] : 255, entry[0], entry[1], entry[2]);
        }
        return table;
    }

    QRgb directPixel(const swfread::SwfLosslessBitmap& bitmap, const uint8_t* pixel)
    {
        // Format 4 packs a pixel into two big-endian bytes, 5 bits per channel in the low 15 bits.
        if (bitmap.format == 4) {
            const int value = (pixel[0] << 8) | pixel[1];
            // Copies the top bits into the low ones so 0 stays 0 and 31 becomes 255: 16 gives 128
            // | 4 = 132.
            const auto expand = [](int five) { return (five << 3) | (five >> 2); };
            return qRgb(expand((value >> 10) & 31), expand((value >> 5) & 31), expand(value & 31));
        }
        const bool withAlpha = bitmap.code == TagCode::DefineBitsLossless2;
        // Four bytes per pixel, the first taken as alpha in the alpha tag and replaced by 255
        // otherwise, then red, green, blue.
        return premultipliedPixel(withAlpha ? pixel[0] : 255, pixel[1], pixel[2], pixel[3]);
    }

} // namespace

DecodedBitmap decodeLosslessBitmap(const swfread::SwfLosslessBitmap& stored)
{
    // The inflated copy lives only for this call; the stored character keeps its compressed bytes.
    std::optional<swfread::SwfLosslessBitmap> inflated;
    if (!stored.compressed.empty()) {
        auto read = swfread::inflateLosslessBitmap(stored);
        if (!read)
            return read.error().detail;
        inflated = std::move(read).value();
    }
    const swfread::SwfLosslessBitmap& bitmap = inflated ? *inflated : stored;
    // 1 byte for a colour index, 2 for 15-bit colour, 4 for format 5 and any other value.
    const size_t pixelBytes = bitmap.format == 3 ? 1 : bitmap.format == 4 ? 2 : 4;
    if (bitmap.width == 0 || bitmap.height == 0)
        return std::string("it is empty");
    // The buffer must cover height rows of rowBytes and a row must hold width pixels, so the loops
    // below stay inside it: width 10 in format 4 needs rowBytes of at least 20.
    if (bitmap.pixels.size() < size_t { bitmap.rowBytes } * bitmap.height
        || bitmap.rowBytes < bitmap.width * pixelBytes)
        return std::string("its pixel data is short");
    QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32_Premultiplied);
    // QImage gives a null image when it cannot allocate the pixels.
    if (image.isNull())
        return std::string("there is no memory for it");
    const std::vector<QRgb> table = bitmap.format == 3 ? colorTable(bitmap) : std::vector<QRgb> {};
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are found by the stored stride, which may hold padding past the last pixel.
        const uint8_t* source = &bitmap.pixels[size_t(y) * bitmap.rowBytes];
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < bitmap.width; ++x)
            row[x] = bitmap.format == 3 ? table[source[x]]
                                        : directPixel(bitmap, source + size_t(x) * pixelBytes);
    }
    return image;
}

DecodedBitmap decodeJpegBitmap(const swfread::SwfJpegBitmap& bitmap)
{
    auto jpeg = imaging::JpegImage::loadBytes(bitmap.jpeg, "its JPEG data");
    if (!jpeg)
        return jpeg.error().detail;
    auto decoded = jpeg.value().decode();
    if (!decoded)
        return decoded.error().detail;
    const imaging::RgbaImage& rgba = decoded.value().image;
    std::vector<uint8_t> alpha;
    if (!bitmap.alpha.empty()) {
        // The plane is asked for one byte per decoded pixel, width times height.
        auto plane = swfread::inflateJpegAlpha(bitmap, size_t(rgba.width) * size_t(rgba.height));
        if (!plane)
            return plane.error().detail;
        alpha = std::move(plane).value();
    }
    // Converted here rather than by QImage, which spreads a large picture over threads of its
    // own and waits for them, also when none can be started.
    QImage image(rgba.width, rgba.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return std::string("there is no memory for it");
    for (int y = 0; y < rgba.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < rgba.width; ++x) {
            // The decoded pixels are indexed as packed RGBA, four bytes per pixel with no padding
            // between rows.
            const size_t pixel = size_t(y) * size_t(rgba.width) + size_t(x);
            const uint8_t* colour = &rgba.pixels[pixel * 4];
            row[x] = premultipliedPixel(
                alpha.empty() ? 255 : alpha[pixel], colour[0], colour[1], colour[2]);
        }
    }
    return image;
}

} // namespace brindlecast::player
