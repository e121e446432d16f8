/*
 * Runs the built program's info and split commands on fixture pictures written into a TempFolder.
 * info prints a block of labelled lines for each file, in argument order, with a blank line
 * between blocks. A file it cannot read is reported on standard error and makes the exit status 1,
 * while the other files are still described. split writes each GIF frame as a GIF of its own and
 * refuses other picture kinds with exit status 1. The WebP samples are made by running the
 * external cwebp tool, so these tests need it on the path.
 */
#include "CliProcess.h"
#include "FixturePattern.h"
#include "MovieTestSupport.h"
#include "PngFixture.h"
#include "imaging/GifImage.h"

#include <gtest/gtest.h>

using brindlecast::fixtures::GifFixture;
using brindlecast::fixtures::GifFixtureFrame;
using brindlecast::fixtures::JpegFixture;

namespace
{

// A small grey PNG with transparency at `pngName`, and the same picture as a lossy WebP at
// `webpName`, in `folder`.
void writeGreyPngAndWebp(
    const TempFolder& folder, const std::string& pngName, const std::string& webpName)
{
    // The info test expects this PNG to be reported as 5 by 2, 4-bit indexed, Adam7 interlaced,
    // with tRNS palette alpha.
    brindlecast::fixtures::PngSamples grey { 5, 2, 3, 4, true, std::vector<std::uint16_t>(10, 1),
        std::vector<std::uint8_t>(16 * 3, 7), { 0, 128 } };
    const std::string png = folder.file(pngName);
    brindlecast::testsupport::writeFile(png, brindlecast::fixtures::EncodePng(grey));
    const std::string webp = folder.file(webpName);
    // Paths are single-quoted for the shell. A fatal failure here only returns from this helper,
    // so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(std::system(("cwebp -quiet -q 80 '" + png + "' -o '" + webp + "'").c_str()), 0);
}

} // namespace

TEST(InfoCommand, PrintsTheInformationValuesOfEachFile)
{
    TempFolder folder;
    GifFixture gif;
    gif.width = 30;
    gif.height = 20;
    gif.globalColors = 16;
    // The frame's graphic control with a transparent index yields "Transparency : Transparent"
    // below.
    gif.frames.push_back(GifFixtureFrame {
        .width = 30, .height = 20, .graphicControl = true, .transparentIndex = 2 });
    const std::string gifPath = folder.writeGif("t.gif", gif);
    JpegFixture grey { 100, 50, brindlecast::fixtures::JpegColor::Grey, { 90, true } };
    const std::string jpegPath = folder.writeJpeg("g.jpg", brindlecast::fixtures::makeJpeg(grey));

    // The global table's entry at the background index 0, red in the low byte.
    const auto entry = brindlecast::fixtures::patternColor(0, 0);
    // Computed rather than written out, so the expected decimal follows whatever patternColor
    // gives.
    const unsigned background = entry.red | entry.green << 8 | entry.blue << 16;

    // broken.jpg is never written. Its error goes to standard error and makes the status 1, yet
    // both other files are still printed, in order.
    const CliRun run = runCli({ "info", "t.gif", "broken.jpg", "g.jpg" }, folder.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("broken.jpg"), std::string::npos) << run.err;
    // 16 global colours are reported as 4 bits per pixel, since 2 to the 4th is 16. The JPEG block
    // reflects the grey, quality 90, progressive fixture.
    EXPECT_EQ(run.out,
        "File Name: " + gifPath
            + "\n"
              "File Size: "
            + std::to_string(std::filesystem::file_size(gifPath))
            + " Bytes.\n"
              "Width: 30\n"
              "Height: 20\n"
              "Bits per Pixel : 4\n"
              "Color Resolution : 3\n"
              "Gif Version : v89a\n"
              "Reduction Bits : 8\n"
              "Transparency : Transparent\n"
              "Compression : Normal LZW compression\n"
              "Color Reduction : Reduce to the Netscape 216 color palette\n"
              "Background Color : "
            + std::to_string(background)
            + "\n"
              "Dither Mode : Nearest color matching w/o error correction\n"
              "\n"
              "File Name: "
            + jpegPath
            + "\n"
              "File Size: "
            + std::to_string(std::filesystem::file_size(jpegPath))
            + " Bytes.\n"
              "Width: 100\n"
              "Height: 50\n"
              "Comp. Quality : 90 %\n"
              "Gray Scale : on\n"
              "Performance : Optimized for quality.\n"
              "Pixel Format : jf24Bit\n"
              "Progressive Disp. : off\n"
              "Progressive Enc. : on\n"
              "Scale : Full\n"
              "Smoothing : on\n");
}

TEST(InfoCommand, PrintsThePngAndWebpValues)
{
    TempFolder folder;
    brindlecast::fixtures::ApngPicture animation { 4, 3, 2, true, {} };
    // Two full 4 by 3 frames of four bytes per pixel; the expected output reports Frames 2 and
    // Loop Count 2.
    for (int i = 0; i < 2; ++i)
        animation.frames.push_back({ 0, 0, 4, 3, std::vector<std::uint8_t>(4 * 3 * 4, 99) });
    const std::string apng = folder.file("moving.apng");
    brindlecast::testsupport::writeFile(apng, brindlecast::fixtures::EncodeApng(animation));
    // The upper-case ".PNG" name is still described as a PNG.
    ASSERT_NO_FATAL_FAILURE(writeGreyPngAndWebp(folder, "grey.PNG", "still.webp"));
    const std::string png = folder.file("grey.PNG");
    const std::string webp = folder.file("still.webp");
    const auto size
        = [](const std::string& path) { return std::to_string(std::filesystem::file_size(path)); };

    const CliRun run = runCli({ "info", "moving.apng", "grey.PNG", "still.webp" }, folder.path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
        "File Name: " + apng + "\nFile Size: " + size(apng)
            + " Bytes.\nWidth: 4\nHeight: 3\nBit Depth : 8\nColor Type : RGB with alpha\n"
              "Interlace : None\nTransparency : Alpha channel\nGamma : No\nICC Profile : No\n"
              "Frames : 2\nLoop Count : 2\n\n"
              "File Name: "
            + png + "\nFile Size: " + size(png)
            + " Bytes.\nWidth: 5\nHeight: 2\nBit Depth : 4\nColor Type : Indexed (palette)\n"
              "Interlace : Adam7\nTransparency : Palette alpha (tRNS)\nGamma : No\n"
              "ICC Profile : No\n\n"
              "File Name: "
            + webp + "\nFile Size: " + size(webp)
            + " Bytes.\nWidth: 5\nHeight: 2\nCompression : Lossy\n"
              "Transparency : Alpha channel\n");
}

TEST(SplitCommand, WritesEveryFrameAsItsOwnGif)
{
    TempFolder folder;
    const GifFixture anim = GifFixture::animation(6, 4, 3, 4);
    folder.writeGif("walk.gif", anim);
    // The frames folder is made beforehand, so --out is given a folder that already exists.
    std::filesystem::create_directory(folder.path() / "frames");

    const struct {
        std::vector<std::string> arguments;
        std::string prefix;
    } cases[] = {
        { { "split", "walk.gif" }, "walk_F" },
        { { "split", "walk.gif", "--out", "frames" }, "frames/walk_F" },
    };
    // Frame files are numbered from 1 after "_F", placed beside the source or in the --out folder.
    // Each one reloads as a single frame equal to the fixture's frame k.
    for (const auto& c : cases) {
        const CliRun run = runCli(c.arguments, folder.path());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out,
            c.prefix + "1.gif successfully saved.\n" + c.prefix + "2.gif successfully saved.\n"
                + c.prefix + "3.gif successfully saved.\n");
        for (int k = 0; k < 3; ++k) {
            const auto written = brindlecast::imaging::GifImage::load(
                folder.file(c.prefix + std::to_string(k + 1) + ".gif"));
            ASSERT_TRUE(written.ok()) << written.error().detail;
            ASSERT_EQ(written.value().frames.size(), 1u);
            EXPECT_EQ(
                written.value().frames[0].raster, brindlecast::fixtures::gifFixtureRaster(anim, k));
        }
    }
}

TEST(SplitCommand, APictureOfAnotherKindIsNamedAsSuch)
{
    TempFolder folder;
    ASSERT_NO_FATAL_FAILURE(writeGreyPngAndWebp(folder, "logo.png", "photo.webp"));
    const struct {
        const char* name;
        const char* kind;
    } cases[] = { { "logo.png", "PNG" }, { "photo.webp", "WebP" } };
    for (const auto& c : cases) {
        const CliRun run = runCli({ "split", c.name }, folder.path());
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_EQ(run.err,
            "brindlecast-cli: " + std::string(c.name) + ": split takes GIF files, not " + c.kind
                + " pictures\n")
            << run.err;
        // Only the PNG and the WebP remain in the folder, so a refused picture leaves no file
        // behind.
        EXPECT_EQ(brindlecast::testsupport::entryNames(folder.path()).size(), 2U);
    }
}

TEST(SplitCommand, UnreadableSourceGivesExitStatusOne)
{
    TempFolder folder;
    const CliRun run = runCli({ "split", "none.gif" }, folder.path());
    // A missing source also gives status 1, with nothing on standard output and its name on
    // standard error.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("none.gif"), std::string::npos);
}
