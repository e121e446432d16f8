/*
 * Tests JpegImage. Loading keeps the file's bytes, its name and the parsed header, and readHeader
 * must agree with a full load in both values and errors. decode and decodeToFit must produce RGBA
 * pictures close to the pattern that was encoded. Damaged input is either refused with an error
 * that starts with the given name, or decoded with the library's complaint given as a warning.
 * Inputs come from fixture encoders and byte editors that change declared sizes, precision,
 * markers and scan counts, and several cases capture standard error and require it to stay empty.
 */
#include "imaging/JpegImage.h"

#include "JpegDefects.h"
#include "JpegFixture.h"
#include "JpegTestSupport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace brindlecast::imaging
{
namespace
{

    using fixtures::JpegColor;
    using fixtures::JpegFixture;
    using Bytes = std::vector<std::uint8_t>;

    struct GoodCase {
        const char* name;
        JpegFixture fixture;
        int channels;
    };

    // The fixture fields are width, height, colour, encoding (quality and whether progressive) and
    // a pattern seed; grey files must report one channel and colour files three.
    const GoodCase kGoodFiles[] = {
        { "baseline colour", { 16, 16, JpegColor::Rgb, { 90, false }, 0 }, 3 },
        { "progressive colour, odd size", { 33, 17, JpegColor::Rgb, { 90, true }, 1 }, 3 },
        { "baseline grey", { 100, 50, JpegColor::Grey, { 90, false }, 0 }, 1 },
        { "progressive grey", { 31, 9, JpegColor::Grey, { 75, true }, 2 }, 1 },
        { "single pixel", { 1, 1, JpegColor::Rgb, { 90, false }, 0 }, 3 },
        { "wide strip", { 1001, 3, JpegColor::Rgb, { 95, true }, 0 }, 3 },
        { "tall strip at low quality", { 2, 517, JpegColor::Rgb, { 50, false }, 3 }, 3 },
    };

    TEST(JpegImage, LoadsTheHeaderOfAFile)
    {
        testsupport::TempFolder folder;
        for (const GoodCase& file : kGoodFiles) {
            SCOPED_TRACE(file.name);
            const Bytes bytes = fixtures::makeJpeg(file.fixture);
            // Every case overwrites the same file in the folder.
            const auto path = folder.path() / "picture.jpg";
            ASSERT_EQ(fixtures::writeJpegFile(path, bytes), "");

            const auto image = JpegImage::load(path);
            ASSERT_TRUE(image) << image.error().detail;
            const JpegHeader& header = image.value().header();
            EXPECT_EQ(header.width, file.fixture.width);
            EXPECT_EQ(header.height, file.fixture.height);
            EXPECT_EQ(header.channels, file.channels);
            EXPECT_EQ(header.grey(), file.channels == 1);
            EXPECT_EQ(header.progressive, file.fixture.encoding.progressive);
            EXPECT_EQ(header.warning, "");
            // The loaded image keeps the file's bytes unchanged and takes its name from the path
            // string.
            EXPECT_EQ(image.value().bytes(), bytes);
            EXPECT_EQ(image.value().name(), path.string());
        }
    }

    // The file with `bytes` of comment segments right after its start marker.
    Bytes withLeadingComments(Bytes jpeg, std::size_t bytes)
    {
        Bytes comments;
        // A comment segment's 16-bit length counts its own two bytes, so each payload is capped at
        // 60000; 100000 bytes become segments of 60000 and 40000, placed at offset 2, right after
        // the start marker.
        for (std::size_t left = bytes; left > 0;) {
            const std::size_t length = std::min<std::size_t>(left, 60000);
            comments.insert(comments.end(),
                { 0xFF, 0xFE, std::uint8_t((length + 2) >> 8), std::uint8_t(length + 2) });
            comments.insert(comments.end(), length, 'c');
            left -= length;
        }
        jpeg.insert(jpeg.begin() + 2, comments.begin(), comments.end());
        return jpeg;
    }

    // Reading the header from the start of a file must give exactly what a whole load gives,
    // whether the markers end within that start or run past it.
    TEST(JpegImage, ReadsTheHeaderAsALoadDoes)
    {
        const Bytes large = fixtures::makeJpeg({ 1024, 768, JpegColor::Rgb, { 100, true }, 0 });
        // The large file must exceed 64 KiB, and the 100000- and 70000-byte comment cases do too,
        // so each of those cases puts either scans or markers past that start.
        ASSERT_GT(large.size(), 64u * 1024) << "the scans must run past the start";
        const Bytes small = fixtures::makeJpeg({ 40, 24, JpegColor::Grey, { 90, false }, 0 });
        const std::pair<const char*, Bytes> files[] = {
            { "small", small },
            { "scans past the start", large },
            { "markers past the start", withLeadingComments(small, 100000) },
            { "cut inside the tables", fixtures::truncatedJpeg(small, 100) },
            { "too wide, scans past the start", fixtures::jpegWithDeclaredSize(large, 16385, 8) },
            { "too wide, markers past the start",
                fixtures::jpegWithDeclaredSize(withLeadingComments(small, 70000), 16385, 8) },
            { "empty", {} },
        };
        testsupport::TempFolder folder;
        for (const auto& [name, bytes] : files) {
            SCOPED_TRACE(name);
            const auto path = folder.path() / "picture.jpg";
            ASSERT_EQ(fixtures::writeJpegFile(path, bytes), "");
            const auto loaded = JpegImage::load(path);
            const auto header = JpegImage::readHeader(path);
            // The header read must succeed exactly when the load does, and on failure it must
            // carry the very same error text.
            ASSERT_EQ(bool(header), bool(loaded));
            if (!loaded) {
                EXPECT_EQ(header.error().detail, loaded.error().detail);
                continue;
            }
            const JpegHeader& expected = loaded.value().header();
            EXPECT_EQ(header.value().width, expected.width);
            EXPECT_EQ(header.value().height, expected.height);
            EXPECT_EQ(header.value().channels, expected.channels);
            EXPECT_EQ(header.value().progressive, expected.progressive);
            EXPECT_EQ(header.value().warning, expected.warning);
        }
        // A missing file also gives the same error from the header read as from a load.
        const auto missing = JpegImage::readHeader(folder.path() / "gone.jpg");
        ASSERT_FALSE(missing);
        EXPECT_EQ(
            missing.error().detail, JpegImage::load(folder.path() / "gone.jpg").error().detail);
    }

    // The largest eighth of the picture that fits the box, at least one eighth; libjpeg rounds
    // a shrunk size up.
    struct FitCase {
        const char* name;
        JpegFixture fixture;
        int boxWidth, boxHeight;
        int width, height;
    };
    // The scale is n/8 for n from 8 down to 1, taking the largest n whose rounded-up size fits the
    // box. For 100 x 50 in a 30 x 30 box, 3/8 gives 38 x 19, which is too wide, so 2/8 gives 25 x
    // 12.5, rounded to 25 x 13; a 1 x 1 box still gets 1/8, which is 13 x 7.
    const FitCase kFits[] = {
        { "fits whole", { 100, 50, JpegColor::Rgb, { 90, false }, 0 }, 100, 50, 100, 50 },
        { "half", { 100, 50, JpegColor::Rgb, { 90, false }, 0 }, 50, 40, 50, 25 },
        { "two eighths, rounded up", { 100, 50, JpegColor::Rgb, { 90, false }, 0 }, 30, 30, 25,
            13 },
        { "height decides", { 40, 80, JpegColor::Grey, { 90, false }, 0 }, 400, 30, 15, 30 },
        { "progressive, three eighths", { 64, 64, JpegColor::Rgb, { 90, true }, 0 }, 24, 24, 24,
            24 },
        { "no eighth fits: one eighth", { 100, 50, JpegColor::Rgb, { 90, false }, 0 }, 1, 1, 13,
            7 },
    };

    TEST(JpegImage, DecodesShrunkToFitABox)
    {
        for (const FitCase& fit : kFits) {
            SCOPED_TRACE(fit.name);
            const auto pattern = fixtures::patternJpegPixels(
                fit.fixture.width, fit.fixture.height, fit.fixture.color, fit.fixture.seed);
            const auto image
                = JpegImage::loadBytes(fixtures::encodeJpeg(pattern, fit.fixture.encoding));
            ASSERT_TRUE(image) << image.error().detail;

            const auto decoded = image.value().decodeToFit(fit.boxWidth, fit.boxHeight);
            ASSERT_TRUE(decoded) << decoded.error().detail;
            const RgbaImage& picture = decoded.value().image;
            EXPECT_EQ(picture.width, fit.width);
            EXPECT_EQ(picture.height, fit.height);
            // Four bytes per pixel, and every alpha byte must be 255.
            ASSERT_EQ(picture.pixels.size(), std::size_t(picture.width) * picture.height * 4);
            for (std::size_t at = 3; at < picture.pixels.size(); at += 4)
                ASSERT_EQ(picture.pixels[at], 255);
        }
    }

    TEST(JpegImage, DecodesToThePictureItWasMadeFrom)
    {
        for (const GoodCase& file : kGoodFiles) {
            SCOPED_TRACE(file.name);
            const auto pattern = fixtures::patternJpegPixels(
                file.fixture.width, file.fixture.height, file.fixture.color, file.fixture.seed);
            const auto image
                = JpegImage::loadBytes(fixtures::encodeJpeg(pattern, file.fixture.encoding));
            ASSERT_TRUE(image) << image.error().detail;

            const auto decoded = image.value().decode();
            ASSERT_TRUE(decoded) << decoded.error().detail;
            const RgbaImage& picture = decoded.value().image;
            ASSERT_EQ(picture.width, file.fixture.width);
            ASSERT_EQ(picture.height, file.fixture.height);
            ASSERT_EQ(picture.pixels.size(), std::size_t(picture.width) * picture.height * 4);
            EXPECT_EQ(decoded.value().warning, "");
            // A swapped channel, a flipped row order or a shifted block would be far off.
            EXPECT_LT(meanDifference(picture, patternPicture(pattern)), 12.0);
            for (std::size_t at = 0; at < picture.pixels.size(); at += 4) {
                ASSERT_EQ(picture.pixels[at + 3], 255);
                // Grey files must come out with red, green and blue equal.
                if (file.channels == 1) {
                    ASSERT_EQ(picture.pixels[at], picture.pixels[at + 1]);
                    ASSERT_EQ(picture.pixels[at], picture.pixels[at + 2]);
                }
            }
        }
    }

    struct RefusedCase {
        const char* name;
        Bytes bytes;
        std::string error;
    };

    std::vector<RefusedCase> refusedFiles()
    {
        // A 40 x 24 colour file that most cases edit.
        const Bytes good = fixtures::makeJpeg({ 40, 24, JpegColor::Rgb, { 90, false }, 0 });
        // The limits are 16384 per side and 67108864 pixels in all; 16384 x 4097 passes each side
        // check but comes to 67125248 pixels. 65535 x 65535 instead fails inside the header read
        // with the library's dimension message, and a height of 0 also fails there.
        return {
            { "empty", {}, "cannot read the JPEG header: Empty input file" },
            { "a GIF", { 'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0 },
                "cannot read the JPEG header: Not a JPEG file: starts with 0x47 0x49" },
            { "only the start marker", { 0xFF, 0xD8 }, "cannot read the JPEG header" },
            { "cut inside the tables", fixtures::truncatedJpeg(good, 100),
                "cannot read the JPEG header" },
            { "12-bit samples", fixtures::jpegWithPrecision(good, 12),
                "cannot read the JPEG header: Unsupported JPEG data precision 12" },
            { "one pixel too wide", fixtures::jpegWithDeclaredSize(good, 16385, 8),
                "16385 x 8 pixels is wider than 16384 pixels" },
            { "one pixel too tall", fixtures::jpegWithDeclaredSize(good, 8, 16385),
                "8 x 16385 pixels is taller than 16384 pixels" },
            { "one row past 64 million pixels", fixtures::jpegWithDeclaredSize(good, 16384, 4097),
                "16384 x 4097 pixels is more than 67108864 pixels" },
            { "largest size the header can hold",
                fixtures::jpegWithDeclaredSize(good, 65535, 65535),
                "cannot read the JPEG header: Maximum supported image dimension" },
            { "no height", fixtures::jpegWithDeclaredSize(good, 40, 0),
                "cannot read the JPEG header" },
        };
    }

    TEST(JpegImage, RefusesFilesItCannotTakeBeforeDecodingThem)
    {
        for (const RefusedCase& file : refusedFiles()) {
            SCOPED_TRACE(file.name);
            testing::internal::CaptureStderr();
            const auto image = JpegImage::loadBytes(file.bytes, "hostile.jpg");
            // Standard error is captured around each load and must stay empty, so the library's
            // messages may appear only in the returned error.
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
            ASSERT_FALSE(image);
            EXPECT_EQ(image.error().detail.rfind("hostile.jpg: ", 0), 0u) << image.error().detail;
            EXPECT_NE(image.error().detail.find(file.error), std::string::npos)
                << image.error().detail;
        }
    }

    TEST(JpegImage, RefusesWhatIsNoReadableFile)
    {
        testsupport::TempFolder folder;
        const auto missing = JpegImage::load(folder.path() / "gone.jpg");
        ASSERT_FALSE(missing);
        EXPECT_EQ(missing.error().detail.rfind(
                      (folder.path() / "gone.jpg").string() + ": cannot open", 0),
            0u)
            << missing.error().detail;

        // Loading a folder is refused with a message saying it is a folder.
        const auto folderItself = JpegImage::load(folder.path());
        ASSERT_FALSE(folderItself);
        EXPECT_NE(folderItself.error().detail.find("it is a folder"), std::string::npos)
            << folderItself.error().detail;

        // Opening a pipe without a writer would wait for ever.
        const auto pipe = folder / "pipe.jpg";
        ASSERT_EQ(mkfifo(pipe.c_str(), 0666), 0);
        const std::string refusal
            = pipe.string() + ": cannot open the file: it is not a regular file";
        // The full load and the header read must both refuse the pipe with the same message.
        const auto loaded = JpegImage::load(pipe);
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.error().detail, refusal);
        const auto header = JpegImage::readHeader(pipe);
        ASSERT_FALSE(header);
        EXPECT_EQ(header.error().detail, refusal);
    }

    struct DamagedCase {
        const char* name;
        Bytes bytes;
        bool samePixelsAsIntact;
    };

    // Halfway between the last start-of-scan marker and the end of the file.
    std::size_t middleOfLastScan(const Bytes& jpeg)
    {
        // start ends as the index of the 0xDA byte in the last 0xFF 0xDA pair; with no such pair
        // it stays 0, and the result is half the file size.
        std::size_t start = 0;
        for (std::size_t at = 1; at < jpeg.size(); ++at)
            start = jpeg[at - 1] == 0xFF && jpeg[at] == 0xDA ? at : start;
        return (start + jpeg.size()) / 2;
    }

    // Damage after the header: the file loads, and decoding gives a whole picture with the
    // complaint as a warning, never on standard error.
    TEST(JpegImage, DecodesDamagedScansWithAWarning)
    {
        for (const bool progressive : { false, true }) {
            SCOPED_TRACE(progressive ? "progressive" : "baseline");
            const Bytes intact
                = fixtures::makeJpeg({ 64, 48, JpegColor::Rgb, { 90, progressive }, 0 });
            // The intact file is expected to load and decode; its picture is the reference for the
            // pixel comparison.
            const auto intactPicture = JpegImage::loadBytes(intact).value().decode().value().image;
            // Dropping only the end marker leaves every scan whole, so the pixels match the intact
            // decode; cutting midway through the last scan loses data, so they differ. Both must
            // still give the full 64 x 48 picture and a "Premature end of JPEG file" warning.
            const DamagedCase damaged[] = {
                { "no end marker", fixtures::jpegWithoutEndMarker(intact), true },
                { "cut in the last scan", fixtures::truncatedJpeg(intact, middleOfLastScan(intact)),
                    false },
            };
            for (const DamagedCase& file : damaged) {
                SCOPED_TRACE(file.name);
                testing::internal::CaptureStderr();
                const auto image = JpegImage::loadBytes(file.bytes);
                ASSERT_TRUE(image) << image.error().detail;
                const auto decoded = image.value().decode();
                EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
                ASSERT_TRUE(decoded) << decoded.error().detail;
                EXPECT_NE(
                    decoded.value().warning.find("Premature end of JPEG file"), std::string::npos)
                    << decoded.value().warning;
                EXPECT_EQ(decoded.value().image.width, 64);
                EXPECT_EQ(decoded.value().image.height, 48);
                EXPECT_EQ(
                    decoded.value().image.pixels == intactPicture.pixels, file.samePixelsAsIntact);
            }
        }
    }

    TEST(JpegImage, KeepsJunkBetweenHeaderSegmentsAsAWarning)
    {
        Bytes bytes = fixtures::makeJpeg({ 16, 16, JpegColor::Rgb, { 90, false }, 0 });
        // Bytes 0 and 1 are the start marker, 2 and 3 the first segment's marker, and 4 and 5 its
        // big-endian length, which counts itself; so 4 plus that length is the first byte after
        // the segment, for example 20 for a length of 16.
        const std::size_t afterFirstSegment = 4 + std::size_t { bytes[4] } * 256 + bytes[5];
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(afterFirstSegment), { 1, 2, 3 });

        testing::internal::CaptureStderr();
        const auto image = JpegImage::loadBytes(bytes);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_TRUE(image) << image.error().detail;
        // The three inserted bytes are reported in the library's words as a header warning naming
        // the marker that follows them, and the load itself still succeeds.
        EXPECT_EQ(image.value().header().warning,
            "Corrupt JPEG data: 3 extraneous bytes before marker 0xdb");
    }

    // Each scan walks the whole picture: scans times pixels is bounded, refused before decoding.
    TEST(JpegImage, RefusesMoreScansThanItsSizeAllows)
    {
        const Bytes progressive = fixtures::makeJpeg({ 24, 24, JpegColor::Rgb, { 90, true }, 0 });
        // 10 scans of its own plus 90: 100 walks over 64 million pixels.
        const auto image = JpegImage::loadBytes(
            fixtures::jpegWithDeclaredSize(
                fixtures::jpegWithRepeatedLastScan(progressive, 90), 16384, 4096),
            "scans.jpg");
        ASSERT_TRUE(image) << image.error().detail; // the header is sound
        // 16384 x 4096 is 67108864 pixels, exactly at the pixel limit, so only decode can refuse
        // the file, on scans times pixels.
        const auto decoded = image.value().decode();
        ASSERT_FALSE(decoded);
        EXPECT_EQ(decoded.error().detail,
            "scans.jpg: refused: 100 scans over 16384 x 4096 pixels are more work than a "
            "picture may take");

        // Many scans of a small picture are only odd, not refused.
        for (const int copies : { 5, 600 }) {
            // 24 x 24 is 576 pixels, so even 600 extra copies of the scan keep the work small, and
            // decode must succeed.
            const auto more
                = JpegImage::loadBytes(fixtures::jpegWithRepeatedLastScan(progressive, copies))
                      .value()
                      .decode();
            EXPECT_TRUE(more) << more.error().detail;
        }
    }

} // namespace
} // namespace brindlecast::imaging
