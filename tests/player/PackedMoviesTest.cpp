// The project's own movies of every packing mode drawn by the renderer and compared with the
// source pictures as the image libraries decode them.
#include "FixturePattern.h"
#include "PackingModeTest.h"
#include "PlayerTestSupport.h"
#include "conversion/ConversionModes.h"

#include <gtest/gtest.h>

using namespace brindlecast;
using fixtures::GifFixture;
using fixtures::GifFixtureFrame;
using fixtures::JpegColor;
using fixtures::JpegFixture;

namespace
{

// libjpeg-turbo decodes the embedded file as it decodes the source; a progressive source is
// embedded transcoded, whose decoding may round differently by a step.
constexpr int kJpegTolerance = 2;

// An image is a file name plus a writer that creates that file in a test folder and returns its
// path. This lets the case table describe files before any folder exists.
struct Image {
    std::string name;
    std::function<std::string(TempFolder&, const std::string&)> write;
};

Image gifImage(const std::string& name, GifFixture fixture)
{
    // The fixture is captured by value, so the static case table keeps its own copy for every run.
    return { name, [fixture](TempFolder& folder, const std::string& file) {
                return folder.writeGif(file, fixture);
            } };
}

Image jpegImage(const std::string& name, JpegFixture fixture)
{
    return { name, [fixture](TempFolder& folder, const std::string& file) {
                return folder.writeJpeg(file, fixtures::makeJpeg(fixture));
            } };
}

// A full 20 by 16 first frame is followed by two 9 by 5 frames at (3,2) and (6,4). Each has a
// 32-colour local table with index 16 transparent, so earlier frames show through. That makes
// three pictures, matching anim_F1 to anim_F3 below.
GifFixture spriteAtOffsets()
{
    GifFixture gif;
    gif.width = 20;
    gif.height = 16;
    gif.globalColors = 8;
    // The first frame's position is left at the designated-initialiser defaults.
    gif.frames.push_back(GifFixtureFrame { .width = 20, .height = 16 });
    for (int k = 1; k < 3; ++k) {
        GifFixtureFrame frame = GifFixtureFrame::at(3 * k, 2 * k, 9, 5);
        frame.localColors = 32;
        frame.transparentIndex = 16;
        gif.frames.push_back(frame);
    }
    return gif;
}

struct AllInOneCase {
    std::string name;
    std::vector<Image> images;
    // Movie frames that each picture stays on screen.
    int delay;
    int32_t background; // 0x00BBGGRR
    std::string link;
};

const AllInOneCase kAllInOneCases[] = {
    { "odd sized animation, two frames a picture",
        { gifImage("walk.gif", GifFixture::animation(13, 7, 3, 16)) }, 2, 0x00CC6633,
        "http://www.example.com/brindlecast/" },
    { "frames at offsets with local tables and transparency, no link",
        { gifImage("sprite.gif", spriteAtOffsets()) }, 1, 0x0010C0E0, "" },
    { "baseline, progressive and grey JPEGs beside a small GIF, three frames a picture",
        { jpegImage("photo.jpg", JpegFixture { 33, 21, JpegColor::Rgb, {}, 1 }),
            jpegImage("scan.jpg", JpegFixture { 24, 30, JpegColor::Rgb, { 90, true }, 2 }),
            jpegImage("grey.jpg", JpegFixture { 17, 17, JpegColor::Grey, {}, 3 }),
            gifImage("dot.gif", GifFixture::animation(5, 8, 1, 4)) },
        3, 0x00302010, "http://www.example.com/?from=player" },
};

QColor windowsColor(int32_t bgr)
{
    // The colour is unpacked with red in the low byte: 0x00CC6633 gives red 0x33, green 0x66 and
    // blue 0xCC.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

class AllInOneMovies : public PackingModeTest, public ::testing::WithParamInterface<AllInOneCase>
{
};

} // namespace

TEST_P(AllInOneMovies, EveryFrameShowsItsPictureOnTheBackground)
{
    const AllInOneCase& c = GetParam();
    project.outputName = folder.file("movie.swf");
    project.imageDelay = c.delay;
    project.backgroundColor = c.background;
    project.link = c.link;
    struct Shown {
        std::string file;
        imaging::RgbaImage picture;
    };
    // Each entry is one source picture as the image libraries decode it, so one entry per GIF
    // frame and one per JPEG.
    std::vector<Shown> shown;
    for (const Image& image : c.images) {
        const std::string path = image.write(folder, image.name);
        project.images.push_back(path);
        for (auto& picture : sourcePictures(path))
            shown.push_back({ image.name, std::move(picture) });
    }
    ConvertAllInOne(project, host);

    auto movie = swfread::readSwfFile(project.outputName);
    ASSERT_TRUE(movie.ok()) << movie.error().detail;
    player::MovieRenderer renderer(std::move(movie).value());
    // Each picture stays delay frames, so three pictures at delay 2 make 6 movie frames.
    ASSERT_EQ(renderer.frameCount(), shown.size() * size_t(c.delay));
    EXPECT_TRUE(renderer.skippedTags().empty());
    // The stage size is taken from frame 0's render so the button probes below hit its centre and
    // corners.
    const QRectF stageRect(QPointF(0, 0), QSizeF(renderer.render(0).image.size()));

    for (size_t frame = 0; frame < renderer.frameCount(); ++frame) {
        // Integer division maps a movie frame to its picture: with delay 3, frames 6, 7 and 8 all
        // show picture 2.
        const Shown& expected = shown[frame / size_t(c.delay)];
        const player::RenderedFrame drawn = renderer.render(frame);
        ASSERT_TRUE(drawn.error.empty()) << drawn.error;
        // Any tag the renderer skipped while drawing this frame fails the check.
        EXPECT_TRUE(drawn.skipped.empty()) << drawn.skipped.front();
        const QImage want
            = pictureOnStage(expected.picture, drawn.image.size(), windowsColor(c.background));
        // Only JPEG sources get the tolerance; GIF frames must match exactly.
        const int tolerance = expected.file.ends_with(".jpg") ? kJpegTolerance : 0;
        EXPECT_EQ(imageDifference(drawn.image, want, tolerance), "")
            << "frame " << frame + 1 << " (" << expected.file << ")";
        // The link button covers the stage, invisibly.
        const swfread::SwfButton* button = renderer.buttonAt(frame, stageRect.center());
        // A button must be present exactly when the case sets a link.
        EXPECT_EQ(button != nullptr, !c.link.empty());
        if (button) {
            // The button's first condition holds the link, as the first action's get-URL target.
            EXPECT_EQ(button->conditions.front().actions.front().getUrl->url, c.link);
            // Probing half a pixel inside the top-left and bottom-right corners checks that the
            // button covers the whole stage, not just its centre.
            EXPECT_NE(renderer.buttonAt(frame, QPointF(0.5, 0.5)), nullptr);
            EXPECT_NE(
                renderer.buttonAt(frame, stageRect.bottomRight() - QPointF(0.5, 0.5)), nullptr);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Player, AllInOneMovies, ::testing::ValuesIn(kAllInOneCases), [](const auto& info) {
        std::string name = info.param.name;
        // Each character other than a letter or digit becomes an underscore, so the case names can
        // be used as parameter names in the test list.
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
        return name;
    });

// Each movie is the size of its source: a GIF's screen, larger than frames at offsets.
TEST_F(PackingModeTest, OneMoviePerPictureShowsThePictureOnWhite)
{
    project.actionType = 1;
    // The GIF's screen, 20 by 16, is larger than its 9 by 5 offset frames, so each movie's size
    // must come from the screen.
    project.images = { folder.writeGif("anim.gif", spriteAtOffsets()),
        folder.writeJpeg("photo.jpg", fixtures::makeJpeg(JpegFixture { 20, 12, {}, {}, 4 })) };
    ConvertEachImage(project, host);
    const struct {
        std::string movie;
        std::string source;
        size_t picture;
    } movies[] = { { "anim_F1.swf", "anim.gif", 0 }, { "anim_F2.swf", "anim.gif", 1 },
        { "anim_F3.swf", "anim.gif", 2 }, { "photo.swf", "photo.jpg", 0 } };
    for (const auto& m : movies) {
        const auto pictures = sourcePictures(folder.file(m.source));
        const player::RenderedFrame drawn = renderFrame(folder.file(m.movie), 0);
        const imaging::RgbaImage& picture = pictures[m.picture];
        // Each movie's first frame is compared with its source picture on a white stage, with the
        // JPEG tolerance for the photo only.
        EXPECT_EQ(
            imageDifference(drawn.image, pictureOnStage(picture, drawn.image.size(), Qt::white),
                m.source.ends_with(".jpg") ? kJpegTolerance : 0),
            "")
            << m.movie;
    }
}

TEST_F(PackingModeTest, AnImageLibraryShowsAnEmptyStage)
{
    project.actionType = 2;
    project.outputName = folder.file("library.swf");
    project.images = { folder.writeGif("anim.gif", GifFixture::animation(6, 5, 3, 8)) };
    // In this mode the pictures are exported as library assets rather than placed on the stage.
    ConvertImageLibrary(project, host);

    auto movie = swfread::readSwfFile(project.outputName);
    ASSERT_TRUE(movie.ok()) << movie.error().detail;
    player::MovieRenderer renderer(std::move(movie).value());
    // A library movie has a single frame.
    EXPECT_EQ(renderer.frameCount(), 1u);
    EXPECT_TRUE(renderer.skippedTags().empty()); // the export tag needs no playing
    const player::RenderedFrame drawn = renderer.render(0);
    QImage white(drawn.image.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(imageDifference(drawn.image, white), "");
    // Nothing is placed, so the frame's content bounds are empty and the whole stage renders
    // white.
    EXPECT_TRUE(renderer.contentBounds(0).isEmpty());
}
