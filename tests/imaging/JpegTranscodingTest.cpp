/*
 * Tests the two ways a loaded JpegImage becomes a single-scan baseline Huffman file:
 * convertToBaseline and reencodeAsBaseline. Each source fixture is loaded, converted, loaded again
 * and checked to keep its frame size and channel count. The coefficient copy must report lossless
 * and decode to identical pixels. The re-encode at kBaselineFallbackQuality must stay within a
 * mean difference of 8. Further tests cover which headers call for transcoding, the switch to
 * fresh encoding for 16-bit tables and CMYK, a truncated source whose warning is passed on, and
 * the combined error when both ways refuse.
 */
#include "imaging/JpegTranscoding.h"

#include "JpegDefects.h"
#include "JpegFixture.h"
#include "JpegTestSupport.h"

#include <gtest/gtest.h>

namespace brindlecast::imaging
{
namespace
{

    using fixtures::isBaselineHuffmanJpeg;
    using fixtures::JpegColor;
    using fixtures::JpegFixture;

    // A named source fixture that both conversion tests run over.
    struct Source {
        const char* name;
        JpegFixture fixture;
    };

    // The sources mix progressive, baseline and arithmetic-coded files with odd sizes, a single
    // pixel and grey, so that both conversions are exercised on every layout.
    const Source kSources[] = {
        { "progressive colour, odd size", { 37, 23, JpegColor::Rgb, { 90, true }, 0 } },
        { "progressive colour, larger", { 300, 200, JpegColor::Rgb, { 85, true }, 1 } },
        // Its baseline file outgrows the first output buffer several times.
        { "progressive colour, large", { 1200, 900, JpegColor::Rgb, { 98, true }, 4 } },
        { "progressive grey", { 64, 48, JpegColor::Grey, { 90, true }, 2 } },
        { "progressive single pixel", { 1, 1, JpegColor::Rgb, { 90, true }, 0 } },
        { "baseline colour", { 20, 12, JpegColor::Rgb, { 70, false }, 3 } },
        { "arithmetic-coded colour", { 37, 23, JpegColor::Rgb, { 90, false, true }, 5 } },
        { "arithmetic-coded progressive grey", { 40, 24, JpegColor::Grey, { 90, true, true }, 6 } },
    };

    // EXPECT rather than ASSERT is used because gtest's ASSERT macros only work in functions
    // returning void; a failed load is still recorded with its detail.
    JpegImage loaded(const std::vector<std::uint8_t>& bytes)
    {
        auto image = JpegImage::loadBytes(bytes);
        EXPECT_TRUE(image) << image.error().detail;
        return std::move(image).value();
    }

    // These checks apply to every converted file. It must not be progressive, its bytes must be
    // baseline Huffman, and its header must no longer ask for transcoding. Width, height and
    // channel count must also match the original's.
    void expectBaselineOfSameFrame(const JpegImage& converted, const JpegImage& original)
    {
        EXPECT_FALSE(converted.header().progressive);
        EXPECT_TRUE(isBaselineHuffmanJpeg(converted.bytes()));
        EXPECT_FALSE(converted.header().needsBaselineTranscode());
        EXPECT_EQ(converted.width(), original.width());
        EXPECT_EQ(converted.height(), original.height());
        EXPECT_EQ(converted.header().channels, original.header().channels);
    }

    TEST(JpegTranscoding, BaselineCopyKeepsEveryPixelInOneScan)
    {
        for (const Source& source : kSources) {
            SCOPED_TRACE(source.name);
            const JpegImage original = loaded(fixtures::makeJpeg(source.fixture));

            const auto baseline = convertToBaseline(original);
            ASSERT_TRUE(baseline) << baseline.error().detail;
            // None of these sources has 16-bit tables or CMYK, so each must be copied losslessly,
            // and since they are intact, with no warning.
            EXPECT_TRUE(baseline.value().lossless);
            EXPECT_EQ(baseline.value().warning, "");
            // The progressive sources had several scans; the result must have exactly one.
            EXPECT_EQ(countJpegScans(baseline.value().bytes), 1);

            const JpegImage converted = loaded(baseline.value().bytes);
            expectBaselineOfSameFrame(converted, original);
            // Copying coefficients changes only the coding, so the decoded pixels must be byte for
            // byte the same.
            EXPECT_EQ(
                converted.decode().value().image.pixels, original.decode().value().image.pixels);
        }
    }

    TEST(JpegTranscoding, FallbackEncodesTheDecodedPicture)
    {
        for (const Source& source : kSources) {
            SCOPED_TRACE(source.name);
            const JpegImage original = loaded(fixtures::makeJpeg(source.fixture));

            // Every source is re-encoded here, even an already baseline one, so lossless must be
            // false for all of them.
            const auto baseline = reencodeAsBaseline(original, kBaselineFallbackQuality);
            ASSERT_TRUE(baseline) << baseline.error().detail;
            EXPECT_FALSE(baseline.value().lossless);
            EXPECT_EQ(countJpegScans(baseline.value().bytes), 1);

            const JpegImage converted = loaded(baseline.value().bytes);
            expectBaselineOfSameFrame(converted, original);
            // One more generation of loss at quality 90 (the checkerboard's chroma edges suffer
            // most), nothing like a wrong picture.
            EXPECT_LT(
                meanDifference(converted.decode().value().image, original.decode().value().image),
                8.0);
        }
    }

    // What players cannot show needs the transcoding; what they can is embedded as it is.
    TEST(JpegTranscoding, HeaderSaysWhichFilesNeedIt)
    {
        // needed is whether the header should call for a baseline transcode.
        const struct {
            const char* name;
            JpegFixture fixture;
            bool needed;
        } cases[] = {
            { "baseline colour", { 16, 16, JpegColor::Rgb, { 90, false }, 0 }, false },
            { "baseline grey", { 16, 16, JpegColor::Grey, { 90, false }, 0 }, false },
            { "progressive", { 16, 16, JpegColor::Rgb, { 90, true }, 0 }, true },
            { "arithmetic-coded", { 16, 16, JpegColor::Rgb, { 90, false, true }, 0 }, true },
            { "16-bit tables", { 16, 16, JpegColor::Rgb, { 5, false, false, true }, 0 }, true },
            { "CMYK", { 16, 16, JpegColor::Cmyk, { 90, false }, 0 }, true },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const auto bytes = fixtures::makeJpeg(c.fixture);
            // The fixture is coded as it says (CMYK itself is baseline-coded).
            EXPECT_EQ(
                isBaselineHuffmanJpeg(bytes), !c.needed || c.fixture.color == JpegColor::Cmyk);
            EXPECT_EQ(loaded(bytes).header().needsBaselineTranscode(), c.needed);
        }
    }

    // Copying coefficients keeps 16-bit tables, which no baseline file can hold: the pixels are
    // encoded afresh instead.
    TEST(JpegTranscoding, SixteenBitTablesAreEncodedAfresh)
    {
        // A quality-5 fixture written with 16-bit tables.
        const JpegImage original
            = loaded(fixtures::makeJpeg({ 64, 48, JpegColor::Rgb, { 5, false, false, true }, 0 }));

        const auto baseline = convertToBaseline(original);
        ASSERT_TRUE(baseline) << baseline.error().detail;
        // convertToBaseline itself must have chosen the re-encode here, unlike the lossless copy
        // it makes for the other sources.
        EXPECT_FALSE(baseline.value().lossless);
        const JpegImage converted = loaded(baseline.value().bytes);
        expectBaselineOfSameFrame(converted, original);
        EXPECT_LT(
            meanDifference(converted.decode().value().image, original.decode().value().image), 8.0);
    }

    // Players show no CMYK: such a file becomes a colour one, with the colours its ink makes.
    TEST(JpegTranscoding, CmykBecomesColour)
    {
        // Runs once with the Adobe inverted storage of ink and once with plain ink values.
        for (const bool adobe : { true, false }) {
            SCOPED_TRACE(adobe ? "Adobe, inverted" : "plain ink");
            fixtures::JpegPixels pattern = fixtures::patternJpegPixels(48, 32, JpegColor::Cmyk);
            const JpegImage original
                = loaded(fixtures::encodeJpeg(pattern, { 100, false, false, false, adobe }));
            // The header must report CMYK, or the test would not reach the CMYK path at all.
            ASSERT_TRUE(original.header().cmyk());

            const auto baseline = convertToBaseline(original);
            ASSERT_TRUE(baseline) << baseline.error().detail;
            EXPECT_FALSE(baseline.value().lossless);
            const JpegImage converted = loaded(baseline.value().bytes);
            EXPECT_TRUE(isBaselineHuffmanJpeg(converted.bytes()));
            EXPECT_EQ(converted.header().channels, 3);

            // Each colour is what its ink lets through: (255 - ink) × (255 - black) / 255, where
            // Adobe's files store 255 - ink.
            RgbaImage expected { 48, 32, {} };
            // Four samples per pixel: three inks, then black at index 3.
            for (std::size_t at = 0; at < pattern.samples.size(); at += 4) {
                // The light an ink lets through: with Adobe the stored value already is that
                // light; otherwise it is 255 minus the stored ink.
                const auto light = [&](std::size_t c) {
                    const int stored = pattern.samples[at + c];
                    return adobe ? stored : 255 - stored;
                };
                for (std::size_t c = 0; c < 3; ++c)
                    expected.pixels.push_back(static_cast<std::uint8_t>(light(c) * light(3) / 255));
                expected.pixels.push_back(255);
            }
            // A mean difference below 4 allows for encoding loss and rounding, not for wrong
            // colours.
            EXPECT_LT(meanDifference(converted.decode().value().image, expected), 4.0);
        }
    }

    TEST(JpegTranscoding, DamagedSourcesConvertWithTheirWarning)
    {
        const auto intact = fixtures::makeJpeg({ 48, 32, JpegColor::Rgb, { 90, true }, 0 });
        // Without its end marker the file still loads, and conversion must succeed with the
        // decoder's warning attached.
        const JpegImage original = loaded(fixtures::jpegWithoutEndMarker(intact));

        const auto baseline = convertToBaseline(original);
        ASSERT_TRUE(baseline) << baseline.error().detail;
        // A missing end marker still allows the lossless copy.
        EXPECT_TRUE(baseline.value().lossless);
        EXPECT_NE(baseline.value().warning.find("Premature end of JPEG file"), std::string::npos);
        // The result is compared with the intact file's pixels, showing that nothing was lost with
        // the marker.
        EXPECT_EQ(loaded(baseline.value().bytes).decode().value().image.pixels,
            loaded(intact).decode().value().image.pixels);
    }

    TEST(JpegTranscoding, ReportsBothWaysWhenNeitherWorks)
    {
        const auto progressive = fixtures::makeJpeg({ 24, 24, JpegColor::Rgb, { 90, true }, 0 });
        // The scans are repeated and the declared size enlarged to 16384 x 4096. Loading still
        // succeeds, so the refusal comes only from the conversion's estimate of the work.
        const auto image = JpegImage::loadBytes(
            fixtures::jpegWithDeclaredSize(
                fixtures::jpegWithRepeatedLastScan(progressive, 90), 16384, 4096),
            "s.jpg");
        ASSERT_TRUE(image) << image.error().detail;

        const auto baseline = convertToBaseline(image.value());
        ASSERT_FALSE(baseline);
        const std::string refusal
            = "s.jpg: refused: 100 scans over 16384 x 4096 pixels are more work than a picture "
              "may take";
        // Copy and re-encode refuse with the same text, and the error joins both with "; ".
        EXPECT_EQ(baseline.error().detail, refusal + "; " + refusal);
    }

} // namespace
} // namespace brindlecast::imaging
