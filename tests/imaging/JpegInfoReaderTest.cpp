/*
 * Tests readJpegInfo on generated JPEG files written to a temporary folder, and
 * EstimateJpegQuality directly on quantisation tables. Each fixture file is read back and checked
 * two ways. The values taken from the file (byte size, dimensions, grey, progressive, estimated
 * quality) must match the fixture that produced it. The reader's output settings must be the same
 * for every file, grey ones included. A file whose header declares too wide a frame must make the
 * reader fail with an error naming the path and the width limit.
 */
#include "imaging/JpegInfoReader.h"

#include "JpegDefects.h"
#include "JpegFixture.h"
#include "JpegTestSupport.h"
#include "TempFolder.h"
#include "imaging/JpegQuality.h"

#include <gtest/gtest.h>

namespace brindlecast::imaging
{
namespace
{

    using fixtures::JpegColor;
    using fixtures::JpegFixture;

    // One file to read back; grey is the expected grey flag, which the RGB fixtures must report as
    // false.
    struct InfoCase {
        const char* name;
        JpegFixture fixture;
        bool grey;
    };

    // Covers baseline, progressive and grey files, with odd and unequal sizes so that width and
    // height can't be swapped unnoticed.
    const InfoCase kFiles[] = {
        { "baseline colour", { 100, 50, JpegColor::Rgb, { 90, false }, 0 }, false },
        { "progressive colour", { 17, 33, JpegColor::Rgb, { 90, true }, 0 }, false },
        { "grey", { 8, 8, JpegColor::Grey, { 60, false }, 0 }, true },
    };

    TEST(JpegInfoReader, GivesTheFileValuesAndTheFixedReaderSettings)
    {
        testsupport::TempFolder folder;
        for (const InfoCase& file : kFiles) {
            SCOPED_TRACE(file.name);
            const auto bytes = fixtures::makeJpeg(file.fixture);
            const auto path = folder.path() / "photo.jpg";
            // An empty string means the write succeeded; any other text is printed by the failing
            // assertion.
            ASSERT_EQ(fixtures::writeJpegFile(path, bytes), "");

            const auto info = readJpegInfo(path);
            ASSERT_TRUE(info) << info.error().detail;
            // The whole generated byte count must come back as fileSize.
            EXPECT_EQ(info.value().fileSize, bytes.size());
            EXPECT_EQ(info.value().width, file.fixture.width);
            EXPECT_EQ(info.value().height, file.fixture.height);
            EXPECT_EQ(info.value().grey, file.grey);
            EXPECT_EQ(info.value().progressive, file.fixture.encoding.progressive);

            ASSERT_TRUE(info.value().quality.has_value());
            // The estimate may miss the encoder's setting by 2 either way, so a file written at 90
            // passes anywhere from 88 to 92.
            EXPECT_NEAR(*info.value().quality, file.fixture.encoding.quality, 2);
            // These settings don't depend on the file: even the grey fixture expects greyOutput
            // false and 24 bits per pixel.
            EXPECT_FALSE(info.value().greyOutput);
            EXPECT_FALSE(info.value().bestSpeed);
            EXPECT_EQ(info.value().pixelFormatBits, 24);
            EXPECT_FALSE(info.value().progressiveDisplay);
            EXPECT_EQ(info.value().scale, 0);
            EXPECT_TRUE(info.value().smoothing);
        }
    }

    // A fixture whose encoding quality is the value the estimate must come near.
    struct QualityCase {
        const char* name;
        JpegFixture fixture;
    };

    // Files written by libjpeg at its quality settings, colour and grey, baseline, progressive
    // and with 16-bit tables.
    const QualityCase kQualities[] = {
        { "colour at 50", { 64, 48, JpegColor::Rgb, { 50, false }, 1 } },
        { "colour at 75", { 64, 48, JpegColor::Rgb, { 75, false }, 2 } },
        { "colour at 90", { 64, 48, JpegColor::Rgb, { 90, false }, 3 } },
        { "colour at 100", { 64, 48, JpegColor::Rgb, { 100, false }, 4 } },
        { "grey at 75", { 40, 40, JpegColor::Grey, { 75, false }, 5 } },
        { "progressive at 50", { 40, 40, JpegColor::Rgb, { 50, true }, 6 } },
        { "16-bit tables at 5", { 40, 40, JpegColor::Rgb, { 5, false, false, true }, 7 } },
        { "baseline at 5", { 40, 40, JpegColor::Rgb, { 5, false }, 8 } },
        { "CMYK at 80", { 24, 24, JpegColor::Cmyk, { 80, false }, 9 } },
    };

    // Every fixture is written to the same path, and each one is read before the next file
    // replaces it.
    TEST(JpegInfoReader, EstimatesTheQualityFromTheQuantisationTables)
    {
        testsupport::TempFolder folder;
        for (const QualityCase& file : kQualities) {
            SCOPED_TRACE(file.name);
            const auto path = folder.path() / "photo.jpg";
            ASSERT_EQ(fixtures::writeJpegFile(path, fixtures::makeJpeg(file.fixture)), "");

            const auto info = readJpegInfo(path);
            ASSERT_TRUE(info) << info.error().detail;
            ASSERT_TRUE(info.value().quality.has_value());
            EXPECT_NEAR(*info.value().quality, file.fixture.encoding.quality, 2);
        }
    }

    TEST(JpegQuality, EveryScaledStandardTableGivesBackItsQuality)
    {
        // Each quality from 1 to 100 is scaled under two limits on the largest table entry, 255
        // and 32767, and must round-trip under both.
        for (const int largest : { 255, 32767 }) {
            for (int quality = 1; quality <= 100; ++quality) {
                SCOPED_TRACE(std::to_string(quality) + " within " + std::to_string(largest));
                // With both tables the estimate must be exact; with the luminance table alone it
                // may be off by one.
                const QuantTable luminance = ScaledStandardTable(false, quality, largest);
                EXPECT_EQ(
                    EstimateJpegQuality(luminance, ScaledStandardTable(true, quality, largest)),
                    quality);
                // A grey file has the luminance table alone.
                EXPECT_NEAR(EstimateJpegQuality(luminance, std::nullopt), quality, 1);
            }
        }
    }

    TEST(JpegQuality, TablesOfOtherEncodersGetTheNearestQuality)
    {
        // Every entry of the quality-80 tables one step off: still 80, give or take one.
        QuantTable luminance = ScaledStandardTable(false, 80);
        QuantTable chrominance = ScaledStandardTable(true, 80);
        // Every even luminance entry is raised by one and every odd chrominance entry is lowered
        // by one. The chrominance entries are clamped at 1 so that none becomes zero; i + 1
        // reaches at most the last index because the table size is even.
        for (std::size_t i = 0; i < luminance.size(); i += 2) {
            luminance[i] = std::uint16_t(luminance[i] + 1);
            chrominance[i + 1] = std::uint16_t(std::max(1, chrominance[i + 1] - 1));
        }
        EXPECT_NEAR(EstimateJpegQuality(luminance, chrominance), 80, 1);
        // Flat tables of all ones are the finest there are.
        QuantTable ones {};
        // Ones are the smallest entries a table can have, so they must estimate as the top
        // quality, 100.
        ones.fill(1);
        EXPECT_EQ(EstimateJpegQuality(ones, ones), 100);
    }

    TEST(JpegInfoReader, FailsLikeALoadOnFilesAConversionRefuses)
    {
        testsupport::TempFolder folder;
        const auto path = folder.path() / "huge.jpg";
        // The encoding is left at its defaults; only the declared size is altered below.
        const auto good = fixtures::makeJpeg({ 8, 8, JpegColor::Rgb, {}, 0 });
        ASSERT_EQ(
            fixtures::writeJpegFile(path, fixtures::jpegWithDeclaredSize(good, 20000, 8)), "");

        const auto info = readJpegInfo(path);
        ASSERT_FALSE(info);
        EXPECT_EQ(
            info.error().detail, path.string() + ": 20000 x 8 pixels is wider than 16384 pixels");
    }

} // namespace
} // namespace brindlecast::imaging
