// PNG, animated PNG and WebP pictures in every packing mode, drawn by the renderer and compared
// with their frames as the picture reader composes them: exact for pictures stored losslessly,
// with their translucency over the background.
#include "FileBytes.h"
#include "PackingModeTest.h"
#include "PlayerTestSupport.h"
#include "PngFixture.h"
#include "conversion/ConversionModes.h"
#include "conversion/GifTiming.h"
#include "conversion/PictureBitmap.h"
#include "imaging/PictureFrames.h"
#include "player/BitmapDecoding.h"
#include "swfread/SwfTag.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

using namespace brindlecast;

namespace
{

// A lossy picture is stored as a JPEG of its decoded pixels.
constexpr int kLossyTolerance = 10;
constexpr int32_t kBackground = 0x00306090; // 0x00BBGGRR
const QColor kBackgroundColor(0x90, 0x60, 0x30);

struct Frame {
    imaging::RgbaImage canvas;
    int delayMs;
};

std::vector<Frame> framesOf(const std::string& path)
{
    std::vector<Frame> frames;
    const auto read
        = imaging::VisitPictureFrames(path, [&](const imaging::RgbaImage& canvas, int delayMs) {
              frames.push_back({ canvas, delayMs });
              return true;
          });
    EXPECT_TRUE(read.ok()) << read.error().detail;
    return frames;
}

// A GIF's frames each shown alone, as the mode that shows them frame by frame does; the
// others' frames as the picture reader composes them.
std::vector<Frame> shownFramesOf(const std::string& path)
{
    if (!path.ends_with(".gif"))
        return framesOf(path);
    std::vector<Frame> frames;
    for (imaging::RgbaImage& picture : sourcePictures(path))
        frames.push_back({ std::move(picture), 0 });
    return frames;
}

imaging::RgbaImage pattern(int width, int height, int step, bool alpha)
{
    imaging::RgbaImage image { width, height, {} };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool square = x >= step * 3 && x < step * 3 + 5 && y >= 2 && y < 7;
            image.pixels.insert(image.pixels.end(),
                { uint8_t(square ? 240 : x * 9), uint8_t(square ? 30 : y * 13), uint8_t(150),
                    uint8_t(!alpha || square ? 255 : (x * 17 + y * 5) % 256) });
        }
    return image;
}

std::string writePng(TempFolder& folder, const std::string& name, const imaging::RgbaImage& image)
{
    fixtures::PngSamples samples { image.width, image.height, 6, 8, false, {}, {}, {} };
    samples.samples.assign(image.pixels.begin(), image.pixels.end());
    const std::string path = folder.file(name);
    testsupport::writeFile(path, fixtures::EncodePng(samples));
    return path;
}

void run(const std::string& command)
{
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// A logo of four colours, one half transparent, around a transparent hole.
std::string writeLogo(TempFolder& folder)
{
    imaging::RgbaImage logo { 9, 7, {} };
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 9; ++x) {
            const bool hole = x >= 3 && x < 6 && y >= 2 && y < 5;
            const bool edge = x == 0 || y == 0;
            logo.pixels.insert(logo.pixels.end(),
                hole ? std::initializer_list<uint8_t> { 0, 0, 0, 0 }
                    : edge
                    ? std::initializer_list<uint8_t> { 20, 200, 90, 128 }
                    : std::initializer_list<uint8_t> { uint8_t(x < 5 ? 250 : 10), 40, 60, 255 });
        }
    return writePng(folder, "logo.png", logo);
}

// Three frames at offsets, the second blended over the first and disposed to the background.
std::string writeApng(TempFolder& folder)
{
    fixtures::ApngPicture apng { 16, 12, 0, true, {} };
    const auto frameOf = [](int left, int top, const imaging::RgbaImage& image, int dispose,
                             int blend, uint16_t delay) {
        fixtures::ApngFrame frame;
        frame.left = left;
        frame.top = top;
        frame.width = image.width;
        frame.height = image.height;
        frame.rgba = image.pixels;
        frame.dispose = dispose;
        frame.blend = blend;
        frame.delayNumerator = delay;
        frame.delayDenominator = 100;
        return frame;
    };
    apng.frames.push_back(frameOf(0, 0, pattern(16, 12, 0, true), 0, 0, 10));
    apng.frames.push_back(frameOf(3, 2, pattern(8, 6, 1, true), 1, 1, 25));
    apng.frames.push_back(frameOf(6, 5, pattern(6, 5, 0, false), 0, 0, 5));
    const std::string path = folder.file("spin.apng");
    testsupport::writeFile(path, fixtures::EncodeApng(apng));
    return path;
}

// Smooth colours and alpha, as a photo has: a JPEG of it stays close to it.
imaging::RgbaImage photo(int width, int height)
{
    imaging::RgbaImage image { width, height, {} };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels.insert(image.pixels.end(),
                { uint8_t(120 + x * 5), uint8_t(60 + y * 6), uint8_t(200 - x * 4),
                    uint8_t(x * 255 / (width - 1)) });
    return image;
}

std::string writeWebp(TempFolder& folder, const std::string& name, const std::string& options,
    const imaging::RgbaImage& picture)
{
    const std::string source = writePng(folder, name + ".source.png", picture);
    const std::string path = folder.file(name);
    run("cwebp -quiet " + options + " '" + source + "' -o '" + path + "'");
    return path;
}

// Three frames of 40, 70 and 100 ms, encoded by img2webp with `coding`.
std::string writeAnimatedWebp(TempFolder& folder, const std::string& name,
    const std::string& coding, const std::function<imaging::RgbaImage(int step)>& frame)
{
    std::string command = "img2webp " + coding;
    for (int step = 0; step < 3; ++step)
        command += " -d " + std::to_string(40 + 30 * step) + " '"
            + writePng(folder, name + std::to_string(step) + ".png", frame(step)) + "'";
    const std::string path = folder.file(name);
    run(command + " -o '" + path + "'");
    return path;
}

// The photo growing greener, smooth as a lossy animation's frames are.
imaging::RgbaImage greening(int step)
{
    imaging::RgbaImage image = photo(15, 9);
    for (size_t green = 1; green < image.pixels.size(); green += 4)
        image.pixels[green] = uint8_t(image.pixels[green] + 30 * step);
    return image;
}

bool isLossy(const std::string& path)
{
    const auto header = imaging::ReadPictureHeader(path);
    return header.ok() && header.value().lossy;
}

class PictureMovies : public PackingModeTest
{
protected:
    // Every kind: a still PNG with translucency, an animated PNG, a lossy WebP with alpha, an
    // animated lossless WebP, a lossless WebP.
    void writePictures()
    {
        project.images = { writeLogo(folder), writeApng(folder),
            writeWebp(folder, "photo.webp", "-q 90 -alpha_q 100", photo(14, 10)),
            writeAnimatedWebp(folder, "wave.webp", "-lossless",
                [](int step) { return pattern(15, 9, step, true); }),
            writeWebp(folder, "flat.webp", "-lossless -exact", pattern(12, 8, 2, false)) };
    }
};

} // namespace

// Stills stay --delay frames; animations show each composed frame for its delay. Lossy pictures
// become JPEGs with their alpha, every frame of a lossy animation too, unless kept lossless.
TEST_F(PictureMovies, OneMovieShowsEveryFrameForItsTimeOverTheBackground)
{
    const struct {
        const char* name;
        bool lossless;
        bool exactTiming;
        int rate; // the movie's
    } cases[] = {
        { "lossy pictures as JPEGs", false, false, 20 },
        { "lossy pictures kept exactly", true, false, 20 },
        // 100, 250, 50, 40, 70 and 100 ms are whole frames from 20 a second only at 100.
        { "timed exactly", true, true, 100 },
    };
    writePictures();
    // After the lossless animation, before a still: each leaves the stage to the next.
    project.images.insert(project.images.begin() + 4,
        writeAnimatedWebp(folder, "greening.webp", "-lossy -q 90", greening));
    // A GIF after the animated PNG stands on a depth below the animation's.
    project.images.insert(project.images.begin() + 2,
        folder.writeGif("still.gif", fixtures::GifFixture::animation(10, 8, 1, 4)));
    constexpr int kLossyFrames = 1 + 3; // the still photo and the lossy animation's frames
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        project.outputName = folder.file("movie.swf");
        project.frameRate = 20;
        project.imageDelay = 2;
        project.backgroundColor = kBackground;
        project.link = "";
        project.losslessPictures = c.lossless;
        project.exactTiming = c.exactTiming;
        ConvertAllInOne(project, host);

        struct Shown {
            imaging::RgbaImage picture;
            int tolerance;
        };
        std::vector<Shown> shown;
        for (const std::string& path : project.images) {
            const auto frames = shownFramesOf(path);
            const int tolerance = isLossy(path) && !c.lossless ? kLossyTolerance : 0;
            for (const Frame& frame : frames) {
                const int count = frames.size() == 1 ? 2 * c.rate / 20
                                                     : MovieFramesForDelayMs(frame.delayMs, c.rate);
                shown.insert(shown.end(), size_t(count), { frame.canvas, tolerance });
            }
        }
        const swfread::SwfMovie movie = readMovie(project.outputName);
        EXPECT_EQ(movie.header.frameRate, c.rate << 8);
        int jpegsWithAlpha = 0;
        for (const auto& tag : movie.tags)
            jpegsWithAlpha += tag.code == TagCode::DefineBitsJPEG3 ? 1 : 0;
        EXPECT_EQ(jpegsWithAlpha, c.lossless ? 0 : kLossyFrames);

        player::MovieRenderer renderer(readMovie(project.outputName));
        EXPECT_EQ(renderer.skippedTags(), std::vector<std::string> {});
        ASSERT_EQ(renderer.frameCount(), shown.size());
        for (size_t frame = 0; frame < shown.size(); ++frame) {
            const player::RenderedFrame drawn = renderer.render(frame);
            ASSERT_TRUE(drawn.error.empty()) << drawn.error;
            EXPECT_EQ(
                imageDifference(drawn.image,
                    pictureOnStage(shown[frame].picture, drawn.image.size(), kBackgroundColor),
                    shown[frame].tolerance),
                "")
                << "frame " << frame + 1;
        }
        folder.moveMoviesInto(c.exactTiming ? "timed" : c.lossless ? "lossless" : "lossy");
    }
}

// Each frame its own movie, named as a GIF frame's, on the white background.
TEST_F(PictureMovies, OneMoviePerFrameShowsItOnWhite)
{
    project.actionType = 1;
    writePictures();
    ConvertEachImage(project, host);
    const struct {
        std::string source;
        std::vector<std::string> movies;
    } expected[] = {
        { "logo.png", { "logo.swf" } },
        { "spin.apng", { "spin_F1.swf", "spin_F2.swf", "spin_F3.swf" } },
        { "photo.webp", { "photo.swf" } },
        { "wave.webp", { "wave_F1.swf", "wave_F2.swf", "wave_F3.swf" } },
        { "flat.webp", { "flat.swf" } },
    };
    for (const auto& e : expected) {
        const auto frames = framesOf(folder.file(e.source));
        ASSERT_EQ(frames.size(), e.movies.size()) << e.source;
        for (size_t i = 0; i < frames.size(); ++i) {
            const player::RenderedFrame drawn = renderFrame(folder.file(e.movies[i]), 0);
            EXPECT_EQ(imageDifference(drawn.image,
                          pictureOnStage(frames[i].canvas, drawn.image.size(), Qt::white),
                          isLossy(folder.file(e.source)) ? kLossyTolerance : 0),
                "")
                << e.movies[i];
            EXPECT_EQ(drawn.image.size(), QSize(frames[i].canvas.width, frames[i].canvas.height));
        }
    }
}

// Every frame exported by its name, its bitmap holding the frame's pixels exactly.
TEST_F(PictureMovies, ALibraryExportsEveryFrameByItsName)
{
    project.actionType = 2;
    project.outputName = folder.file("library.swf");
    project.losslessPictures = true;
    writePictures();
    ConvertImageLibrary(project, host);

    const swfread::SwfMovie movie = readMovie(project.outputName);
    std::vector<std::string> names;
    for (const auto& asset : movie.exports)
        names.push_back(asset.name);
    EXPECT_EQ(names,
        (std::vector<std::string> { "logo", "spin_F1", "spin_F2", "spin_F3", "photo", "wave_F1",
            "wave_F2", "wave_F3", "flat" }));
    std::vector<imaging::RgbaImage> pictures;
    for (const std::string& path : project.images)
        for (Frame& frame : framesOf(path))
            pictures.push_back(std::move(frame.canvas));
    ASSERT_EQ(pictures.size(), movie.exports.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(names[i]);
        // The shape's bitmap is the character defined just before it.
        const auto* bitmap = movie.character<swfread::SwfLosslessBitmap>(
            uint16_t(movie.exports[i].characterId - 1));
        ASSERT_NE(bitmap, nullptr);
        const auto decoded = player::decodeLosslessBitmap(*bitmap);
        ASSERT_TRUE(std::holds_alternative<QImage>(decoded));
        const QImage& image = std::get<QImage>(decoded);
        const imaging::RgbaImage& picture = pictures[i];
        const imaging::RgbaImage stored = Premultiplied(picture);
        int differing = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const uint8_t* want = &stored.pixels[size_t(y * picture.width + x) * 4];
                const QRgb got = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
                differing += got != qRgba(want[0], want[1], want[2], want[3]);
            }
        EXPECT_EQ(differing, 0);
    }
}
