// Each frame names where its canvas may differ from the one before, so that the conversion's
// work follows the change: the rest of the canvas must be unchanged, and the area must follow
// the frame's rectangle and its disposal rather than the canvas.
#include "FileBytes.h"
#include "PngFixture.h"
#include "TempFolder.h"
#include "WebpFixture.h"
#include "imaging/PictureFrames.h"

#include <gtest/gtest.h>

namespace brindlecast::imaging
{
namespace
{

    using Bytes = std::vector<std::uint8_t>;

    struct ChangedFrame {
        RgbaImage canvas;
        CanvasArea changed;
    };

    std::vector<ChangedFrame> VisitChanges(const std::string& path)
    {
        std::vector<ChangedFrame> frames;
        const auto read = VisitPictureFrameChanges(
            path, [&](const RgbaImage& canvas, int, const CanvasArea& changed) {
                frames.push_back({ canvas, changed });
                return true;
            });
        EXPECT_TRUE(read.ok()) << read.error().detail;
        return frames;
    }

    // The first pixel outside `changed` that differs, as "x, y", or empty.
    std::string ChangeOutside(
        const RgbaImage& before, const RgbaImage& after, const CanvasArea& changed)
    {
        for (int y = 0; y < after.height; ++y)
            for (int x = 0; x < after.width; ++x) {
                const bool inside = x >= changed.left && x < changed.right && y >= changed.top
                    && y < changed.bottom;
                const auto at = static_cast<std::size_t>(y * after.width + x) * 4;
                if (!inside
                    && !std::equal(&before.pixels[at], &before.pixels[at] + 4, &after.pixels[at]))
                    return std::to_string(x) + ", " + std::to_string(y);
            }
        return "";
    }

    fixtures::ApngFrame Square(int left, int top, int side, std::uint8_t shade, int dispose,
        int blend, std::uint8_t alpha = 255)
    {
        fixtures::ApngFrame frame;
        frame.left = left;
        frame.top = top;
        frame.width = side;
        frame.height = side;
        for (int i = 0; i < side * side; ++i)
            frame.rgba.insert(frame.rgba.end(), { shade, 40, 200, alpha });
        frame.dispose = dispose;
        frame.blend = blend;
        return frame;
    }

    // A 12 x 8 canvas: a whole first frame, a 3 x 3 square with the operations under test, then
    // a pixel in the corner that shows what the square's disposal changed.
    TEST(PictureChanges, AnAnimatedPngFrameChangesItsRectangleAndWhatItsDisposalTouches)
    {
        const struct {
            const char* label;
            int dispose;
            int blend;
            CanvasArea third; // the corner pixel, with the square when it is disposed of
        } cases[] = {
            { "none, source", 0, 0, { 0, 0, 1, 1 } },
            { "none, over", 0, 1, { 0, 0, 1, 1 } },
            { "background, source", 1, 0, { 0, 0, 7, 6 } },
            { "background, over", 1, 1, { 0, 0, 7, 6 } },
            { "previous, source", 2, 0, { 0, 0, 7, 6 } },
            { "previous, over", 2, 1, { 0, 0, 7, 6 } },
        };
        testsupport::TempFolder folder;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.label);
            fixtures::ApngPicture picture { 12, 8, 0, true, {} };
            picture.frames.push_back(Square(0, 0, 8, 90, 0, 0));
            picture.frames.back().width = 12;
            picture.frames.back().rgba.resize(12 * 8 * 4, 255);
            picture.frames.push_back(Square(4, 3, 3, 160, c.dispose, c.blend, 128));
            picture.frames.push_back(Square(0, 0, 1, 250, 0, 0));
            const std::string path = folder.file("moving.apng");
            testsupport::writeFile(path, fixtures::EncodeApng(picture));

            const auto frames = VisitChanges(path);
            ASSERT_EQ(frames.size(), 3U);
            EXPECT_EQ(frames[0].changed, (CanvasArea { 0, 0, 12, 8 }));
            EXPECT_EQ(frames[1].changed, (CanvasArea { 4, 3, 7, 6 }));
            EXPECT_EQ(frames[2].changed, c.third);
            EXPECT_EQ(ChangeOutside(frames[0].canvas, frames[1].canvas, frames[1].changed), "");
            EXPECT_EQ(ChangeOutside(frames[1].canvas, frames[2].canvas, frames[2].changed), "");
        }
    }

    // A 2 x 2 patch walking over a 64 x 64 canvas, opaque or leaving transparency behind, as
    // libwebp's encoder stores it (sub-rectangles, blending and disposal of its choosing; a
    // first frame cut to what is not transparent).
    TEST(PictureChanges, AWebpFrameChangesOnlyAroundWhatMoved)
    {
        for (const bool lossless : { true, false }) {
            for (const std::uint8_t ground : { 0, 255 }) {
                SCOPED_TRACE(std::string(lossless ? "lossless" : "lossy") + ", ground alpha "
                    + std::to_string(ground));
                fixtures::WebpAnimationEncoder encoder(64, 64, lossless);
                for (int step = 0; step < 6; ++step) {
                    Bytes rgba;
                    for (int y = 0; y < 64; ++y)
                        for (int x = 0; x < 64; ++x) {
                            const bool patch = x / 2 == 10 + 3 * step && y / 2 == 8 + step;
                            rgba.insert(rgba.end(),
                                { std::uint8_t(patch ? 250 : 20), 90, 60,
                                    patch ? std::uint8_t(255) : ground });
                        }
                    encoder.addFrame(rgba, 50);
                }
                testsupport::TempFolder folder;
                const std::string path = folder.file("walk.webp");
                testsupport::writeFile(path, encoder.finish());

                const auto frames = VisitChanges(path);
                ASSERT_EQ(frames.size(), 6U);
                RgbaImage before { 64, 64, Bytes(64 * 64 * 4, 0) };
                for (std::size_t i = 0; i < frames.size(); ++i) {
                    SCOPED_TRACE("frame " + std::to_string(i + 1));
                    const CanvasArea& changed = frames[i].changed;
                    EXPECT_EQ(ChangeOutside(before, frames[i].canvas, changed), "");
                    if (i > 0)
                        EXPECT_LT((changed.right - changed.left) * (changed.bottom - changed.top),
                            64 * 64 / 4);
                    before = frames[i].canvas;
                }
            }
        }
    }

    TEST(PictureChanges, AStillPictureChangesTheWholeCanvas)
    {
        testsupport::TempFolder folder;
        fixtures::PngSamples png { 5, 3, 0, 8, false, {}, {}, {} };
        png.samples.assign(15, 77);
        testsupport::writeFile(folder / "still.png", fixtures::EncodePng(png));
        testsupport::writeFile(
            folder / "still.webp", fixtures::EncodeWebp(5, 3, Bytes(5 * 3 * 4, 200), true));
        for (const char* name : { "still.png", "still.webp" }) {
            SCOPED_TRACE(name);
            const auto frames = VisitChanges(folder.file(name));
            ASSERT_EQ(frames.size(), 1U);
            EXPECT_EQ(frames[0].changed, (CanvasArea { 0, 0, 5, 3 }));
        }
    }

} // namespace
} // namespace brindlecast::imaging
