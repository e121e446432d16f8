/*
 * Turns a JPEG into a single-scan baseline file in one of two ways. copyCoefficientsToBaseline
 * reads the DCT coefficients and writes them out again unchanged, and reencodeAsBaseline decodes
 * the pixels and encodes them at a given quality. convertToBaseline tries the copy first and uses
 * readJpegCoding to confirm that its Huffman coding is baseline. If not, it re-encodes, and it
 * joins both failure texts when that fails as well.
 */
#include "imaging/JpegTranscoding.h"

#include "imaging/JpegCoding.h"
#include "imaging/JpegCompressor.h"
#include "imaging/JpegDecompressor.h"

#include <utility>

namespace brindlecast::imaging
{

Result<BaselineJpeg> convertToBaseline(const JpegImage& image)
{
    // Copied coefficients would stay CMYK, which players cannot show.
    if (image.header().cmyk())
        return reencodeAsBaseline(image, kBaselineFallbackQuality);
    auto copied = copyCoefficientsToBaseline(image);
    // A copy can succeed yet still not be baseline, for example when 16-bit quantisation tables
    // carry over, so the written bytes are inspected rather than trusted.
    if (copied && readJpegCoding(copied.value().bytes).baselineHuffman)
        return copied;
    auto reencoded = reencodeAsBaseline(image, kBaselineFallbackQuality);
    if (!reencoded)
        return Error { reencoded.error().code,
            (copied ? image.name()
                        + ": copying the coefficients gives no baseline file (16-bit tables)"
                    : copied.error().detail)
                + "; " + reencoded.error().detail };
    return reencoded;
}

Result<BaselineJpeg> copyCoefficientsToBaseline(const JpegImage& image)
{
    JpegDecompressor decompressor(image.bytes(), image.name());
    if (auto header = decompressor.readHeader(); !header)
        return header.error();
    auto coefficients = decompressor.readCoefficients();
    if (!coefficients)
        return coefficients.error();

    JpegCompressor compressor(image.name());
    auto written = compressor.writeCoefficients(decompressor.cinfo(), coefficients.value());
    if (!written)
        return written.error();
    // finish runs after the coefficients have been written and can still fail, in which case the
    // written bytes are dropped.
    if (auto finished = decompressor.finish(); !finished)
        return finished.error();
    // true records that no pixel changed, and any warning the decompressor raised about the source
    // is passed on.
    return BaselineJpeg { std::move(written).value(), true, decompressor.warning() };
}

Result<BaselineJpeg> reencodeAsBaseline(const JpegImage& image, int quality)
{
    auto decoded = image.decode();
    if (!decoded)
        return decoded.error();
    JpegCompressor compressor(image.name());
    auto written = compressor.writePixels(decoded.value().image, quality, image.header().grey());
    if (!written)
        return written.error();
    // false marks a re-encoded result; the warning is the one the decode produced.
    return BaselineJpeg { std::move(written).value(), false, decoded.value().warning };
}

} // namespace brindlecast::imaging
