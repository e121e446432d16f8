/*
 * Tests renderGifFrame, which draws one frame at its own size through its local table or the
 * global one. Also tests GifAnimationComposer, which paints each frame into a screen-sized canvas
 * at its offset and applies the previous frame's disposal before the next frame. Pictures are
 * turned back into global table indices, so each expected result can be written as a short row of
 * indices.
 */
#include "imaging/GifRendering.h"

#include "imaging/GifAnimationComposer.h"

#include <gtest/gtest.h>

namespace brindlecast::imaging
{
namespace
{

    // Four colours whose pixels are easy to tell apart; index 9 lies past the table.
    const GifColorMap kGlobal = { { 10, 11, 12 }, { 20, 21, 22 }, { 30, 31, 32 }, { 40, 41, 42 } };
    constexpr int kPast = 9;
    constexpr int kClear = -1; // a transparent canvas pixel

    GifFrame rowFrame(int left, std::vector<std::uint8_t> raster, int disposal = 0,
        std::optional<std::uint8_t> transparent = std::nullopt)
    {
        GifFrame frame;
        frame.left = left;
        frame.width = static_cast<int>(raster.size());
        frame.height = 1;
        frame.raster = std::move(raster);
        // A graphic control is attached only when a disposal or transparency is asked for, so
        // default frames cover the path with no control block at all.
        if (disposal != 0 || transparent) {
            GifGraphicControl control;
            control.disposal = disposal;
            control.transparent = transparent.has_value();
            control.transparentIndex = transparent.value_or(0);
            frame.graphicControl = control;
        }
        return frame;
    }

    // A picture as global colour indices, kClear where it is transparent.
    std::vector<int> asIndices(const RgbaImage& image)
    {
        std::vector<int> indices;
        for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
            if (image.pixels[i + 3] == 0) {
                // A transparent pixel must also have zero colour, and an opaque one must have full
                // alpha; a colour not in kGlobal maps to 99, so it can never match an expected
                // index.
                EXPECT_EQ(image.pixels[i] | image.pixels[i + 1] | image.pixels[i + 2], 0);
                indices.push_back(kClear);
                continue;
            }
            EXPECT_EQ(image.pixels[i + 3], 255);
            const GifColor color { image.pixels[i], image.pixels[i + 1], image.pixels[i + 2] };
            const auto found = std::find(kGlobal.begin(), kGlobal.end(), color);
            indices.push_back(
                found == kGlobal.end() ? 99 : static_cast<int>(found - kGlobal.begin()));
        }
        return indices;
    }

    TEST(GifRendering, FrameAloneAtItsOwnSize)
    {
        // Drawn alone, the frame ignores its left of 7 and top of 5; index 2, declared
        // transparent, and index 9, past the table, both come out clear.
        GifFrame frame = rowFrame(7, { 0, 3, 2, kPast, 1 }, 0, 2);
        frame.top = 5;
        const RgbaImage image = renderGifFrame(frame, kGlobal);
        EXPECT_EQ(image.width, 5);
        EXPECT_EQ(image.height, 1);
        EXPECT_EQ(asIndices(image), (std::vector<int> { 0, 3, kClear, kClear, 1 }));
    }

    TEST(GifRendering, LocalTableReplacesTheGlobalOne)
    {
        GifFrame frame = rowFrame(0, { 0, 1, 2 });
        // The two-entry local table maps 0 to kGlobal[3] and 1 to kGlobal[2]; index 2 is clear
        // even though the global table has an entry for it.
        frame.localColorMap = { kGlobal[3], kGlobal[2] };
        EXPECT_EQ(asIndices(renderGifFrame(frame, kGlobal)), (std::vector<int> { 3, 2, kClear }));
    }

    struct ComposeCase {
        const char* name;
        std::vector<GifFrame> frames;
        std::vector<std::vector<int>> screens; // the screen after each frame
    };

    TEST(GifAnimationComposer, AppliesOffsetsTransparencyAndDisposal)
    {
        // Disposal 0 and 1 keep a frame, 2 clears its area to transparent, and 3 restores what it
        // covered. In the restore-previous case, frame two puts 0 at x=0, giving {0, 2, 3}; before
        // frame three that pixel goes back to 1, and frame three writes 1 at x=2, giving {1, 2,
        // 1}.
        const ComposeCase cases[] = {
            { "keep leaves the frame for the next one",
                { rowFrame(0, { 1, 2, 3 }, 1), rowFrame(1, { 0 }) }, { { 1, 2, 3 }, { 1, 0, 3 } } },
            { "unspecified disposal keeps too", { rowFrame(0, { 1, 2, 3 }, 0), rowFrame(2, { 0 }) },
                { { 1, 2, 3 }, { 1, 2, 0 } } },
            { "restore background clears the frame's area only",
                { rowFrame(0, { 1, 2 }, 2), rowFrame(2, { 0 }) },
                { { 1, 2, kClear }, { kClear, kClear, 0 } } },
            { "restore previous brings back what was under the frame",
                { rowFrame(0, { 1, 2, 3 }), rowFrame(0, { 0 }, 3), rowFrame(2, { 1 }) },
                { { 1, 2, 3 }, { 0, 2, 3 }, { 1, 2, 1 } } },
            { "transparent pixels and indices past the table show what lies under them",
                { rowFrame(0, { 1, 2, 3 }), rowFrame(0, { 0, 3, kPast }, 0, 3) },
                { { 1, 2, 3 }, { 0, 2, 3 } } },
            { "parts outside the screen are clipped",
                { rowFrame(2, { 1, 2, 3 }), rowFrame(5, { 0 }, 2), rowFrame(0, { 3 }) },
                { { kClear, kClear, 1 }, { kClear, kClear, 1 }, { 3, kClear, 1 } } },
            { "a frame without a picture changes nothing",
                { rowFrame(0, { 1, 2, 3 }), rowFrame(0, {}) }, { { 1, 2, 3 }, { 1, 2, 3 } } },
        };
        GifScreen screen;
        screen.width = 3;
        screen.height = 1;
        screen.globalColorMap = kGlobal;
        for (const ComposeCase& composeCase : cases) {
            SCOPED_TRACE(composeCase.name);
            // A fresh composer for each case, so no canvas or pending disposal carries over from
            // the case before.
            auto composer = GifAnimationComposer::create(screen);
            ASSERT_TRUE(composer) << composer.error().detail;
            for (std::size_t i = 0; i < composeCase.frames.size(); ++i) {
                const RgbaImage& shown = composer.value().compose(composeCase.frames[i]);
                EXPECT_EQ(shown.width, 3);
                EXPECT_EQ(asIndices(shown), composeCase.screens[i]) << "after frame " << i + 1;
            }
        }
    }

    TEST(GifAnimationComposer, ComposesRowsAtTheirOffset)
    {
        GifScreen screen;
        screen.width = 3;
        screen.height = 3;
        screen.globalColorMap = kGlobal;
        GifFrame frame;
        frame.left = 1;
        frame.top = 1;
        frame.width = 2;
        frame.height = 2;
        frame.raster = { 0, 1, 2, 3 };
        auto composer = GifAnimationComposer::create(screen);
        ASSERT_TRUE(composer) << composer.error().detail;
        // On the 3 x 3 screen, the 2 x 2 frame at (1, 1) lands at row-major positions 4, 5, 7 and
        // 8, and every other position stays clear.
        EXPECT_EQ(asIndices(composer.value().compose(frame)),
            (std::vector<int> { kClear, kClear, kClear, kClear, 0, 1, kClear, 2, 3 }));
    }

} // namespace
} // namespace brindlecast::imaging
