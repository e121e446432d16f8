/*
 * Checks the PNG reader against ImageMagick for every colour type and legal bit depth, with and
 * without interlacing and tRNS transparency, and checks what ReadPictureHeader and readPngInfo
 * report. Picture generates the samples in memory, the PNG fixture encoder writes them, and
 * VisitAll reads them back, with no difference allowed in any sample. Further cases pin the
 * rounding of 16-bit samples to 8 bits and the alpha and transparency kind reported for each
 * colour type. They also check that gAMA and iCCP chunks are reported without changing the pixels.
 */
#include "FileBytes.h"
#include "PictureReference.h"
#include "PngFixture.h"
#include "TempFolder.h"
#include "imaging/PictureFrames.h"
#include "imaging/PictureInfoReader.h"

#include <gtest/gtest.h>

namespace brindlecast::imaging
{
namespace
{

    using fixtures::PngSamples;

    // Whether the picture gets a tRNS chunk.
    enum class Transparency { None, Chunk };

    // Samples spread over the whole range of the depth, unlike neighbours, so that a wrong
    // reduction, packing or interlace pass shows.
    std::uint16_t Sample(int x, int y, int channel, int bitDepth)
    {
        // Mixes coordinates and channel, multiplies in wrapping 32-bit arithmetic, then takes the
        // bits above the lowest 9 modulo 2 to the depth: for 0, 0, channel 0 the product wraps to
        // 1401181143, shifting gives 2736681, and at 8 bits the sample is 41.
        const std::uint32_t mixed
            = static_cast<std::uint32_t>(x * 37 + y * 91 + channel * 53 + 7) * 2654435761U;
        return static_cast<std::uint16_t>((mixed >> 9) % (1U << bitDepth));
    }

    // 37 x 23, neither side a multiple of 8, so at small depths rows end part way through a byte
    // and interlace passes come out uneven; samples go channel by channel for each pixel, row by
    // row.
    PngSamples Picture(int colorType, int bitDepth, bool interlaced, Transparency transparency)
    {
        PngSamples picture { 37, 23, colorType, bitDepth, interlaced, {}, {}, {} };
        const int channels = fixtures::PngChannels(colorType);
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                for (int channel = 0; channel < channels; ++channel)
                    picture.samples.push_back(Sample(x, y, channel, bitDepth));
        // For palette pictures, tRNS gives alpha to the first (entries + 1) / 2 entries: 1 of 2 at
        // 1 bit, 128 of 256 at 8 bits. For the other types it holds one 16-bit value per channel.
        if (colorType == 3) {
            // Every index the depth can hold gets 3 bytes, each i * 89 + 13 kept to its low 8
            // bits.
            const int entries = 1 << bitDepth;
            for (int i = 0; i < entries * 3; ++i)
                picture.palette.push_back(static_cast<std::uint8_t>(i * 89 + 13));
            // Alpha for the first half of the entries only: the rest stay opaque.
            if (transparency == Transparency::Chunk)
                for (int i = 0; i < (entries + 1) / 2; ++i)
                    picture.transparency.push_back(static_cast<std::uint8_t>(i * 71 % 256));
        } else if (transparency == Transparency::Chunk) {
            // The colour of the first pixel, and so of every pixel of that colour, is transparent.
            for (int channel = 0; channel < channels; ++channel)
                fixtures::AppendBigEndian16(picture.transparency, picture.samples[channel]);
        }
        return picture;
    }

    // One colour type with the depths PNG allows for it.
    struct ReadingCase {
        int colorType;
        std::vector<int> bitDepths;
        Transparency transparency;
    };

    TEST(PngReading, EveryColourTypeDepthAndInterlaceMatchesAnIndependentDecoder)
    {
        // Types 4 and 6 carry an alpha channel, so only types 0, 2 and 3 get a tRNS case.
        const ReadingCase cases[] = {
            { 0, { 1, 2, 4, 8, 16 }, Transparency::None },
            { 0, { 1, 2, 4, 8, 16 }, Transparency::Chunk },
            { 2, { 8, 16 }, Transparency::None },
            { 2, { 8, 16 }, Transparency::Chunk },
            { 3, { 1, 2, 4, 8 }, Transparency::None },
            { 3, { 1, 2, 4, 8 }, Transparency::Chunk },
            { 4, { 8, 16 }, Transparency::None },
            { 6, { 8, 16 }, Transparency::None },
        };
        testsupport::TempFolder folder;
        for (const ReadingCase& c : cases) {
            for (int bitDepth : c.bitDepths) {
                for (bool interlaced : { false, true }) {
                    const std::string label = "type " + std::to_string(c.colorType) + ", "
                        + std::to_string(bitDepth) + " bits" + (interlaced ? ", interlaced" : "")
                        + (c.transparency == Transparency::Chunk ? ", tRNS" : "");
                    SCOPED_TRACE(label);
                    // One file name is rewritten for every combination.
                    const std::string path = folder.file("picture.png");
                    testsupport::writeFile(path,
                        fixtures::EncodePng(
                            Picture(c.colorType, bitDepth, interlaced, c.transparency)));

                    const auto frames = VisitAll(path);
                    ASSERT_EQ(frames.size(), 1U);
                    EXPECT_EQ(frames[0].delayMs, 0);
                    EXPECT_EQ(
                        PixelDifference(frames[0].canvas, DecodeWithImageMagick(path, 37, 23)), "");

                    // readPngInfo must report the stored colour type, depth and interlacing, not
                    // the RGBA the frames come out as.
                    const auto info = readPngInfo(path);
                    ASSERT_TRUE(info.ok());
                    EXPECT_EQ(info.value().colorType, c.colorType);
                    EXPECT_EQ(info.value().bitDepth, bitDepth);
                    EXPECT_EQ(info.value().interlaced, interlaced);
                }
            }
        }
    }

    TEST(PngReading, SixteenBitSamplesAreRoundedToEightBits)
    {
        // 0x40FF is 64.74 in 255ths and 0xFF00 is 254.0: keeping the high byte would give 64 and
        // 255.
        PngSamples picture { 3, 1, 0, 16, false, { 0x40FF, 0xFF00, 0xFFFF }, {}, {} };
        testsupport::TempFolder folder;
        const std::string path = folder.file("grey16.png");
        testsupport::writeFile(path, fixtures::EncodePng(picture));
        const auto frames = VisitAll(path);
        ASSERT_EQ(frames.size(), 1U);
        // Each grey sample fills red, green and blue, with alpha 255 since the picture has no
        // alpha.
        const std::vector<std::uint8_t> expected { 65, 65, 65, 255, 254, 254, 254, 255, 255, 255,
            255, 255 };
        EXPECT_EQ(frames[0].canvas.pixels, expected);
    }

    TEST(PngReading, HeaderAndInformationTellTransparencyAndChunks)
    {
        const struct {
            const char* label;
            PngSamples picture;
            bool hasAlpha;
            PngTransparency transparency;
        } cases[] = {
            { "grey", Picture(0, 8, false, Transparency::None), false, PngTransparency::None },
            { "grey key", Picture(0, 8, false, Transparency::Chunk), true,
                PngTransparency::ColourKey },
            { "colour", Picture(2, 8, false, Transparency::None), false, PngTransparency::None },
            { "palette alpha", Picture(3, 4, false, Transparency::Chunk), true,
                PngTransparency::PaletteAlpha },
            { "grey alpha", Picture(4, 16, true, Transparency::None), true,
                PngTransparency::AlphaChannel },
            { "colour alpha", Picture(6, 8, false, Transparency::None), true,
                PngTransparency::AlphaChannel },
        };
        testsupport::TempFolder folder;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.label);
            const std::vector<std::uint8_t> bytes = fixtures::EncodePng(c.picture);
            // The upper-case extension checks that the extension is matched regardless of case.
            const std::string path = folder.file("picture.PNG");
            testsupport::writeFile(path, bytes);
            const auto header = ReadPictureHeader(path);
            ASSERT_TRUE(header.ok()) << header.error().detail;
            EXPECT_EQ(header.value().width, 37);
            EXPECT_EQ(header.value().height, 23);
            EXPECT_EQ(header.value().frameCount, 1);
            // A colour key or palette alpha counts as alpha in the header, like a real alpha
            // channel.
            EXPECT_EQ(header.value().hasAlpha, c.hasAlpha);
            EXPECT_FALSE(header.value().lossy);
            const auto info = readPngInfo(path);
            ASSERT_TRUE(info.ok());
            EXPECT_EQ(info.value().transparency, c.transparency);
            // fileSize is the byte count of the whole encoded file.
            EXPECT_EQ(info.value().fileSize, bytes.size());
            EXPECT_FALSE(info.value().gamma);
            EXPECT_FALSE(info.value().iccProfile);
            EXPECT_FALSE(info.value().animated);
        }
    }

    TEST(PngReading, GammaAndIccProfileChunksAreReportedAndLeaveThePixelsAlone)
    {
        const std::vector<std::uint8_t> plain
            = fixtures::EncodePng(Picture(2, 8, false, Transparency::None));
        std::vector<std::uint8_t> gamma;
        // The gAMA data is a single 4-byte big-endian value.
        fixtures::AppendBigEndian32(gamma, 45455);
        // A profile's name, compression method 0 and a zlib stream (of an empty profile).
        const std::vector<std::uint8_t> profile { 'x', 0, 0, 0x78, 0x9c, 0x03, 0, 0, 0, 0, 1 };
        // 33 is the 8 signature bytes plus the 25-byte IHDR chunk.
        std::vector<std::uint8_t> tagged(plain.begin(), plain.begin() + 33); // after IHDR
        for (const auto& chunk :
            { fixtures::PngChunk("gAMA", gamma), fixtures::PngChunk("iCCP", profile) })
            tagged.insert(tagged.end(), chunk.begin(), chunk.end());
        // The rest of the plain file follows unchanged, so the two files differ only in the
        // inserted chunks.
        tagged.insert(tagged.end(), plain.begin() + 33, plain.end());

        testsupport::TempFolder folder;
        testsupport::writeFile(folder / "plain.png", plain);
        testsupport::writeFile(folder / "tagged.png", tagged);
        const auto info = readPngInfo(folder.file("tagged.png"));
        ASSERT_TRUE(info.ok()) << info.error().detail;
        EXPECT_TRUE(info.value().gamma);
        EXPECT_TRUE(info.value().iccProfile);
        const auto plainFrames = VisitAll(folder.file("plain.png"));
        const auto taggedFrames = VisitAll(folder.file("tagged.png"));
        ASSERT_EQ(taggedFrames.size(), 1U);
        ASSERT_EQ(plainFrames.size(), 1U);
        // Exact equality: the reader applies neither the gamma nor the profile to the pixels.
        EXPECT_EQ(PixelDifference(taggedFrames[0].canvas, plainFrames[0].canvas), "");
    }

} // namespace
} // namespace brindlecast::imaging
