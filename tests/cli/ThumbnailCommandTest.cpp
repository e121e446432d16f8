/*
 * Tests the thumbnail command as a separate process, taking its arguments from the Exec line of
 * the thumbnailer entry in the source tree. The first test checks that the picture's size fits the
 * requested size and never enlarges the movie, and that it equals render's frame 1 at the scale
 * derived from the movie's stage. The second checks that the output is written into the existing
 * file (same inode), that a failure leaves that file empty and that a symlinked output is refused.
 * The third feeds malformed, truncated and oversized movies, expecting status 1, status 2 for
 * usage errors and no output file.
 */
#include "CliProcess.h"
#include "FileBytes.h"
#include "GifFixture.h"
#include "JpegFixture.h"
#include "MovieTestSupport.h"

#include <QImage>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <zlib.h>

using brindlecast::fixtures::GifFixture;
namespace fs = std::filesystem;

namespace
{

// The Exec line of the installed thumbnailer entry, its fields filled in as a thumbnail service
// fills them; the program's own name is dropped (runCli runs the build's).
std::vector<std::string> ExecLine(
    const std::string& size, const std::string& in, const std::string& out)
{
    std::ifstream entry(BRINDLECAST_SOURCE_DIR "/data/brindlecast.thumbnailer");
    std::string line;
    // Skips lines until one starts with "Exec=" (rfind at position 0 is a prefix test).
    while (std::getline(entry, line) && line.rfind("Exec=", 0) != 0) { }
    std::istringstream words(line.substr(5));
    std::vector<std::string> arguments;
    // Split on whitespace; a field code is replaced only when it is a whole word.
    for (std::string word; words >> word;)
        arguments.push_back(word == "%s" ? size : word == "%i" ? in : word == "%o" ? out : word);
    // at(0) throws if the Exec line has no words.
    EXPECT_EQ(arguments.at(0), "brindlecast-cli");
    arguments.erase(arguments.begin());
    return arguments;
}

QImage Rgb(const std::string& path)
{
    return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
}

std::string ScaleText(double scale)
{
    char text[40];
    // %.17g prints enough digits for a double to read back to the same value, so render uses the
    // same scale the test computed.
    std::snprintf(text, sizeof text, "%.17g", scale);
    return text;
}

// A zlib stream of `size` zero bytes behind a "CWS" header that claims them.
std::string CompressedMovie(uint32_t claimed, size_t size)
{
    std::vector<unsigned char> zeros(size, 0);
    // The buffer is sized by compressBound, then cut to the length compress2 reports; the first 8
    // bytes are left for the header.
    uLongf length = compressBound(uLong(size));
    std::string out(8 + length, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data() + 8), &length, zeros.data(), uLong(size), 9);
    out.resize(8 + length);
    out.replace(0, 4, "CWS\x06");
    for (int i = 0; i < 4; ++i)
        out[size_t(4 + i)] = char((claimed >> (8 * i)) & 0xFF);
    return out;
}

class ThumbnailCommand : public ::testing::Test
{
protected:
    TempFolder folder;
};

} // namespace

// Every mode's movie, through the entry's Exec line: the picture fits the size asked, keeps a
// small movie's size, and is render's frame at the same scale (a library's first picture is
// the still movie of that picture).
TEST_F(ThumbnailCommand, DrawsWhatRenderDrawsAtTheThumbnailsScale)
{
    // 300 by 120 with three frames, large enough that the smaller sizes scale it down.
    folder.writeGif("wide.gif", GifFixture::animation(300, 120, 3, 16));
    folder.writeGif("small.gif", GifFixture::animation(40, 30, 2, 8));
    brindlecast::fixtures::writeJpegFile(
        folder / "photo.jpg", brindlecast::fixtures::makeJpeg({ .width = 200, .height = 150 }));
    // ASSERT_EQ inside this void lambda returns from the lambda only, so a failed make is reported
    // but the test goes on.
    const auto make = [&](const std::vector<std::string>& arguments) {
        std::vector<std::string> all { "make" };
        all.insert(all.end(), arguments.begin(), arguments.end());
        const CliRun run = runCli(all, folder.path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
    };
    make({ "-o", "all.swf", "wide.gif", "photo.jpg" });
    make({ "-m", "each", "small.gif", "photo.jpg" });
    make({ "-m", "library", "-o", "library.swf", "wide.gif", "small.gif" });
    make({ "-o", "wide-still.swf", "--animation", "browser", "wide.gif" });

    const struct {
        std::string movie;
        std::string size;
        QSize want;
        std::string sameAsMovie; // rendered at frame 1 to compare with
    } cases[] = {
        { "all.swf", "128", QSize(128, 64), "all.swf" },
        { "all.swf", "1024", QSize(300, 150), "all.swf" },
        { "small_F1.swf", "256", QSize(40, 30), "small_F1.swf" },
        { "photo.swf", "128", QSize(128, 96), "photo.swf" },
        { "library.swf", "128", QSize(128, 51), "wide-still.swf" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.movie + " at " + c.size);
        fs::remove(folder / "thumb.png");
        const CliRun run = runCli(ExecLine(c.size, c.movie, "thumb.png"), folder.path());
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
        const QImage thumbnail = Rgb(folder.file("thumb.png"));
        ASSERT_FALSE(thumbnail.isNull());
        const int size = std::stoi(c.size);
        EXPECT_EQ(thumbnail.size(), c.want);
        const auto movie = readMovie(folder.file(c.sameAsMovie));
        // The frame size is in twips, so dividing by 20 gives pixels. For all.swf the stage is 300
        // by 150 (the 1024 case keeps that size), so widest is 300 and size 128 gives a scale of
        // 0.4266…, drawing 128 by 64.
        const double widest = std::max(movie.header.frameSize.xmax - movie.header.frameSize.xmin,
                                  movie.header.frameSize.ymax - movie.header.frameSize.ymin)
            / 20.0;
        // Capped at 1 so a thumbnail never enlarges the movie: size 1024 on the 300-pixel stage
        // keeps 300 by 150, and small_F1 stays 40 by 30.
        const double scale = std::min(1.0, size / widest);
        fs::remove_all(folder / "rendered");
        const CliRun render = runCli({ "render", c.sameAsMovie, "--frames", "1", "--scale",
                                         ScaleText(scale), "--out", "rendered" },
            folder.path());
        ASSERT_EQ(render.exitCode, 0) << render.err;
        EXPECT_EQ(thumbnail, Rgb(folder.file("rendered/frame-1.png")));
    }
}

// Thumbnail services make the output file and read the one they made: the picture goes into
// that very file, and a failure leaves it empty.
TEST_F(ThumbnailCommand, WritesIntoTheFileItIsGiven)
{
    folder.writeGif("walk.gif", GifFixture::animation(20, 10, 2, 8));
    ASSERT_EQ(runCli({ "make", "-o", "movie.swf", "walk.gif" }, folder.path()).exitCode, 0);
    // The output exists and is empty beforehand, as a thumbnail service creates it.
    brindlecast::testsupport::writeFile(folder / "made.png", "");
    struct stat before {
    };
    ASSERT_EQ(stat(folder.file("made.png").c_str(), &before), 0);
    const CliRun run = runCli({ "thumbnail", "-s", "128", "movie.swf", "made.png" }, folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    struct stat after {
    };
    ASSERT_EQ(stat(folder.file("made.png").c_str(), &after), 0);
    // An unchanged inode means the picture went into the given file rather than into a new file
    // renamed over it.
    EXPECT_EQ(after.st_ino, before.st_ino);
    // The 20 by 10 movie is smaller than 128, so it keeps its size.
    EXPECT_EQ(Rgb(folder.file("made.png")).size(), QSize(20, 10));

    brindlecast::testsupport::writeFile(folder / "failed.png", "");
    brindlecast::testsupport::writeFile(folder / "notes.swf", "not a movie");
    EXPECT_EQ(runCli({ "thumbnail", "notes.swf", "failed.png" }, folder.path()).exitCode, 1);
    // The unreadable movie fails with status 1, and the file it was given stays empty.
    EXPECT_EQ(fs::file_size(folder / "failed.png"), 0u);

    // link.png points to a file that does not exist; the command must refuse to write through it
    // and must not create the target.
    fs::create_symlink(folder / "elsewhere.png", folder / "link.png");
    const CliRun linked = runCli({ "thumbnail", "movie.swf", "link.png" }, folder.path());
    EXPECT_EQ(linked.exitCode, 1);
    EXPECT_NE(linked.err.find("link.png: cannot open the file for writing"), std::string::npos)
        << linked.err;
    EXPECT_FALSE(fs::exists(folder / "elsewhere.png"));
}

// Files from anywhere: each refused with the reason, exit status 1 and nothing written; a
// usage error with status 2.
TEST_F(ThumbnailCommand, RefusesHostileMoviesWritingNothing)
{
    namespace ts = brindlecast::testsupport;
    ts::writeFile(folder / "text.swf", "not a movie at all");
    ts::writeFile(folder / "empty.swf", "");
    // 64 MiB of zeros compresses to a small file whose header claims the largest 32-bit length.
    ts::writeFile(folder / "bomb.swf", CompressedMovie(0xFFFFFFFFu, size_t { 64 } << 20));
    // Only the first 30 bytes are kept, so the compressed stream breaks off partway.
    ts::writeFile(folder / "cut.swf", CompressedMovie(4000, 4000).substr(0, 30));
    // A header of 20 bytes then a shape tag claiming more than the file holds.
    ts::writeFile(folder / "short-tag.swf",
        std::string("FWS\x06\x1a\x00\x00\x00\x78\x00\x05\x5f\x00\x00\x0f\xa0\x00\x00\x0c\x01\x00"
                    "\xbf\x00\xff\xff\x00\x00",
            27));
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;
    } cases[] = {
        { { "text.swf", "out.png" }, 1, "text.swf: " },
        { { "empty.swf", "out.png" }, 1, "empty.swf: " },
        { { "bomb.swf", "out.png" }, 1, "bomb.swf: " },
        { { "cut.swf", "out.png" }, 1, "cut.swf: " },
        { { "short-tag.swf", "out.png" }, 1, "short-tag.swf: " },
        { { "missing.swf", "out.png" }, 1, "missing.swf: cannot open the file" },
        { { "-s", "0", "text.swf", "out.png" }, 2, "--size takes a number of pixels, 1 to 4096" },
        { { "--size=huge", "text.swf", "out.png" }, 2, "--size takes a number of pixels" },
        { { "text.swf" }, 2, "expects a movie and the file to write the thumbnail into" },
        { { "-x", "text.swf", "out.png" }, 2, "thumbnail: unknown option -x" },
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments { "thumbnail" };
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CliRun run = runCli(arguments, folder.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.front() << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // No case, including the usage errors, may create the output file.
        EXPECT_FALSE(fs::exists(folder / "out.png")) << c.arguments.front();
    }
}
