// Animated GIFs played as a browser shows them: every movie frame, read back and drawn by the
// renderer, must be the GIF's composed screen at that time, pixel for pixel, for as many movie
// frames as the GIF's delays ask.
#include "PackingModeTest.h"
#include "PlayerTestSupport.h"
#include "conversion/CompositeBitmap.h"
#include "conversion/ConversionModes.h"
#include "conversion/MovieAssembly.h"
#include "conversion/Placement.h"
#include "imaging/GifAnimationComposer.h"
#include "imaging/GifFrameReader.h"
#include "player/BitmapDecoding.h"
#include "swfwrite/BackgroundColor.h"
#include "swfwrite/PlaceObject2.h"
#include "swfwrite/SetBackgroundColor.h"
#include "swfwrite/ShowFrame.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <numeric>

using namespace brindlecast;
using fixtures::GifFixture;
using fixtures::GifFixtureFrame;
using fixtures::JpegFixture;

namespace
{

constexpr int kFrameRate = 20;
constexpr int kImageDelay = 3;
constexpr int32_t kBackground = 0x0010C0E0; // 0x00BBGGRR
const QColor kBackgroundColor(0xE0, 0xC0, 0x10);
constexpr int kJpegTolerance = 2;

// The screens the composer gives for each frame of the GIF at `path`.
std::vector<imaging::RgbaImage> composedScreens(const std::string& path)
{
    auto reader = imaging::GifFrameReader::open(path);
    EXPECT_TRUE(reader.ok());
    if (!reader)
        return {};
    auto composer = imaging::GifAnimationComposer::create(reader.value().screen());
    std::vector<imaging::RgbaImage> screens;
    while (true) {
        auto frame = reader.value().next();
        if (!frame.ok() || !frame.value())
            return screens;
        screens.push_back(composer.value().compose(*frame.value()));
    }
}

// A screen with a full first frame, then `count` frames of `size` pixels stepping across it,
// each with its own table and a transparent index, with the disposal methods and delays given
// (repeated over the frames).
GifFixture sprite(int count, int size, std::vector<int> disposals, std::vector<int> delays,
    bool transparentFirst = false)
{
    GifFixture gif;
    gif.width = 24;
    gif.height = 18;
    gif.globalColors = 16;
    GifFixtureFrame first = GifFixtureFrame::at(0, 0, 24, 18);
    first.delay = delays.front();
    if (transparentFirst)
        first.transparentIndex = 2;
    gif.frames.push_back(first);
    for (int k = 1; k <= count; ++k) {
        GifFixtureFrame frame = GifFixtureFrame::at(
            (5 * k) % (24 - size + 1), (3 * k) % (18 - size + 1), size, size - 2);
        frame.localColors = 32;
        frame.transparentIndex = 3;
        frame.graphicControl = true;
        frame.disposal = disposals[static_cast<size_t>(k) % disposals.size()];
        frame.delay = delays[static_cast<size_t>(k) % delays.size()];
        gif.frames.push_back(frame);
    }
    return gif;
}

struct Image {
    std::string name;
    std::optional<GifFixture> gif; // else a JPEG
    // Movie frames each GIF frame stays; empty for JPEGs and still GIFs, which stay `imageDelay`.
    std::vector<int> frames;
};

struct AnimationCase {
    std::string name;
    std::vector<Image> images;
};

const AnimationCase kCases[] = {
    { "frames kept under a sprite with uneven delays",
        { { "keep.gif", sprite(5, 9, { 1 }, { 0, 7, 1, 25, 12, 4 }), { 2, 1, 2, 5, 2, 1 } } } },
    { "restore to background shows the movie's background",
        { { "clear.gif", sprite(4, 9, { 2 }, { 10 }), { 2, 2, 2, 2, 2 } } } },
    { "restore previous",
        { { "previous.gif", sprite(4, 9, { 3, 1 }, { 5 }), { 1, 1, 1, 1, 1 } } } },
    { "unspecified disposal over a transparent first frame",
        { { "unspecified.gif", sprite(3, 11, { 0 }, { 15 }, true), { 3, 3, 3, 3 } } } },
    { "a long run of small changes and every disposal",
        { { "long.gif", sprite(30, 5, { 1, 1, 2, 3, 0, 1 }, { 5 }), std::vector<int>(31, 1) } } },
    { "pictures before and after an animation",
        { { "photo.jpg", std::nullopt, {} },
            { "anim.gif", sprite(3, 9, { 2, 1 }, { 10 }), { 2, 2, 2, 2 } },
            { "still.gif", GifFixture::animation(7, 9, 1, 4), {} },
            { "again.gif", sprite(2, 13, { 1 }, { 20 }), { 4, 4, 4 } },
            { "last.jpg", std::nullopt, {} } } },
};

void PrintTo(const AnimationCase& c, std::ostream* out)
{
    *out << c.name;
}

class BrowserAnimationMovies : public PackingModeTest,
                               public ::testing::WithParamInterface<AnimationCase>
{
};

} // namespace

TEST_P(BrowserAnimationMovies, EveryFrameShowsTheComposedScreenForItsDelay)
{
    const AnimationCase& c = GetParam();
    project.outputName = folder.file("movie.swf");
    project.frameRate = kFrameRate;
    project.imageDelay = kImageDelay;
    project.backgroundColor = kBackground;
    project.browserAnimation = true;
    project.link = "http://www.example.com/"; // a button over every picture
    struct Shown {
        std::string file;
        imaging::RgbaImage picture;
    };
    std::vector<Shown> shown; // one entry per movie frame
    for (const Image& image : c.images) {
        const std::string path = image.gif
            ? folder.writeGif(image.name, *image.gif)
            : folder.writeJpeg(image.name, fixtures::makeJpeg(JpegFixture { 33, 21, {}, {}, 1 }));
        project.images.push_back(path);
        const auto pictures = image.gif ? composedScreens(path) : sourcePictures(path);
        const std::vector<int> frames
            = image.frames.empty() ? std::vector<int>(pictures.size(), kImageDelay) : image.frames;
        ASSERT_EQ(frames.size(), pictures.size()) << image.name;
        for (size_t k = 0; k < pictures.size(); ++k)
            shown.insert(shown.end(), static_cast<size_t>(frames[k]), { image.name, pictures[k] });
    }
    ConvertAllInOne(project, host);
    ASSERT_TRUE(host.failures.empty()) << host.failures.front();

    auto movie = swfread::readSwfFile(project.outputName);
    ASSERT_TRUE(movie.ok()) << movie.error().detail;
    player::MovieRenderer renderer(std::move(movie).value());
    ASSERT_EQ(renderer.frameCount(), shown.size());
    EXPECT_TRUE(renderer.skippedTags().empty());
    const QRectF stage(QPointF(0, 0), QSizeF(renderer.render(0).image.size()));
    for (size_t frame = 0; frame < renderer.frameCount(); ++frame) {
        const player::RenderedFrame drawn = renderer.render(frame);
        ASSERT_TRUE(drawn.error.empty()) << drawn.error;
        const QImage want
            = pictureOnStage(shown[frame].picture, drawn.image.size(), kBackgroundColor);
        const int tolerance = shown[frame].file.ends_with(".jpg") ? kJpegTolerance : 0;
        EXPECT_EQ(imageDifference(drawn.image, want, tolerance), "")
            << "frame " << frame + 1 << " (" << shown[frame].file << ")";
        // The display list stays short, and the link button works over the pictures.
        EXPECT_LE(renderer.movie().timeline.frame(frame).size(), 14u) << "frame " << frame + 1;
        EXPECT_NE(renderer.buttonAt(frame, stage.center()), nullptr) << "frame " << frame + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Player, BrowserAnimationMovies, ::testing::ValuesIn(kCases), [](const auto& info) {
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
        return name;
    });

// Each frame's movie shows the whole screen as composed at that frame.
TEST_F(PackingModeTest, BrowserAnimationGivesEachMovieTheComposedScreen)
{
    project.actionType = 1;
    project.browserAnimation = true;
    const std::string path = folder.writeGif("anim.gif", sprite(3, 9, { 1, 2, 3 }, { 5 }));
    project.images = { path };
    ConvertEachImage(project, host);
    const auto screens = composedScreens(path);
    ASSERT_EQ(screens.size(), 4u);
    for (size_t k = 0; k < screens.size(); ++k) {
        const std::string movie = folder.file("anim_F" + std::to_string(k + 1) + ".swf");
        const player::RenderedFrame drawn = renderFrame(movie, 0);
        EXPECT_EQ(
            imageDifference(drawn.image, pictureOnStage(screens[k], { 24, 18 }, Qt::white)), "")
            << movie;
    }
}

// Every exported picture is a whole composed screen.
TEST_F(PackingModeTest, BrowserAnimationExportsEachComposedScreen)
{
    project.actionType = 2;
    project.browserAnimation = true;
    project.outputName = folder.file("library.swf");
    const std::string path = folder.writeGif("anim.gif", sprite(3, 9, { 3, 2, 1 }, { 5 }));
    project.images = { path };
    ConvertImageLibrary(project, host);
    const auto screens = composedScreens(path);

    auto movie = swfread::readSwfFile(project.outputName);
    ASSERT_TRUE(movie.ok()) << movie.error().detail;
    ASSERT_EQ(movie.value().exports.size(), screens.size());
    for (size_t k = 0; k < screens.size(); ++k) {
        const swfread::SwfAsset& asset = movie.value().exports[k];
        EXPECT_EQ(asset.name, "anim_F" + std::to_string(k + 1));
        const auto* shape = movie.value().character<swfread::SwfShape>(asset.characterId);
        ASSERT_NE(shape, nullptr);
        const auto* bitmap
            = movie.value().character<swfread::SwfLosslessBitmap>(shape->fillStyles.at(0).bitmapId);
        ASSERT_NE(bitmap, nullptr);
        const auto decoded = player::decodeLosslessBitmap(*bitmap);
        ASSERT_TRUE(std::holds_alternative<QImage>(decoded));
        QImage drawn(24, 18, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter(&drawn).drawImage(0, 0, std::get<QImage>(decoded));
        EXPECT_EQ(imageDifference(drawn, pictureOnStage(screens[k], { 24, 18 }, Qt::white)), "")
            << asset.name;
    }
}

// An area of more than 256 colours becomes a 32-bit bitmap, which the renderer draws exactly.
TEST_F(PackingModeTest, ComposedAreasOfManyColoursStayExact)
{
    imaging::RgbaImage canvas { 20, 15, {} };
    for (int i = 0; i < 300; ++i) {
        const bool transparent = i % 7 == 0;
        canvas.pixels.insert(canvas.pixels.end(),
            { static_cast<uint8_t>(transparent ? 0 : i),
                static_cast<uint8_t>(transparent ? 0 : i / 2),
                static_cast<uint8_t>(transparent ? 0 : 255 - i % 256),
                static_cast<uint8_t>(transparent ? 0 : 255) });
    }
    const CompositeBitmap bitmap = MakeCompositeBitmap(canvas, WholeImage(canvas));
    ASSERT_EQ(bitmap.format, 5);

    MovieAssembly movie;
    movie.Add(new SetBackgroundColor(new BackgroundColor(0xE0, 0xC0, 0x10)));
    TagList tags(movie.Ids());
    const S32 shapeId = BuildCompositePicture(tags, bitmap);
    tags.Add(NewPlacement(static_cast<U16>(shapeId), kPictureDepth));
    tags.Add(new ShowFrame());
    movie.Append(std::move(tags));
    ASSERT_TRUE(movie.Save(folder.file("many.swf"), 20 * 20, 20 * 15, 12));

    const player::RenderedFrame drawn = renderFrame(folder.file("many.swf"), 0);
    EXPECT_EQ(
        imageDifference(drawn.image, pictureOnStage(canvas, { 20, 15 }, kBackgroundColor)), "");
}

// With exact timing every GIF frame stays exactly its delay: the movie, drawn frame by frame,
// is the browser's sequence of screens sampled at the chosen rate, and one loop of it lasts as
// long as the GIF's delays add up to, within one frame.
TEST_F(PackingModeTest, ExactTimingPlaysTheBrowsersSequenceAtTheChosenRate)
{
    const struct {
        const char* name;
        std::vector<int> delays; // of the frames in turn, repeated
        int rate;
    } cases[] = {
        { "spinner", { 2, 3, 2, 5 }, 100 },
        { "uneven", { 4, 6 }, 50 },
        { "browser minimum", { 0, 1, 10, 30 }, 20 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int count = 5;
        const GifFixture gif = sprite(count, 9, { 1, 2 }, c.delays);
        const std::string path = folder.writeGif(std::string(c.name) + ".gif", gif);
        project.images = { path };
        project.outputName = folder.file(std::string(c.name) + ".swf");
        project.link = "";
        project.browserAnimation = true;
        project.exactTiming = true;
        ConvertAllInOne(project, host);
        ASSERT_TRUE(host.failures.empty()) << host.failures.front();

        // When each screen starts, in hundredths of a second, as a browser shows them.
        const auto screens = composedScreens(path);
        ASSERT_EQ(screens.size(), static_cast<size_t>(count + 1));
        std::vector<int> starts { 0 };
        for (const GifFixtureFrame& frame : gif.frames)
            starts.push_back(starts.back() + (frame.delay <= 1 ? 10 : frame.delay));
        const int loop = starts.back();

        auto movie = swfread::readSwfFile(project.outputName);
        ASSERT_TRUE(movie.ok()) << movie.error().detail;
        player::MovieRenderer renderer(std::move(movie).value());
        EXPECT_EQ(renderer.frameRate(), c.rate);
        const auto frames = static_cast<int>(renderer.frameCount());
        EXPECT_LE(std::abs(frames * 100 - loop * c.rate), 100) << frames << " frames";
        for (int frame = 0; frame < frames; ++frame) {
            // The screen a browser shows at the movie frame's time.
            size_t shown = 0;
            while (shown + 1 < screens.size() && starts[shown + 1] * c.rate <= frame * 100)
                ++shown;
            const player::RenderedFrame drawn = renderer.render(static_cast<size_t>(frame));
            ASSERT_TRUE(drawn.error.empty()) << drawn.error;
            EXPECT_EQ(imageDifference(drawn.image,
                          pictureOnStage(screens[shown], drawn.image.size(), Qt::white)),
                "")
                << "frame " << frame + 1 << " shows screen " << shown + 1;
        }
    }
}
