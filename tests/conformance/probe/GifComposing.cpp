/*
 * Builds what a browser shows after each frame of an animated GIF. giflib reads the whole file,
 * then each frame's pixels are painted into one RGBA buffer the size of the logical screen, and a
 * full copy of that buffer is kept for every frame. Before a frame is painted, the previous
 * frame's disposal is applied: its rectangle is cleared to transparent, or the screen is put back
 * to the snapshot taken just before that frame. Each frame's rectangle is clamped to the screen,
 * and a transparent or out-of-table index leaves the pixel underneath unchanged.
 */
#include "SourcePicture.h"

#include <gif_lib.h>
#include <memory>

namespace brindlecast::conformance
{

namespace
{

    // Deleter for the unique_ptr, so the GifFileType is closed on every return path; the close
    // error is dropped.
    struct GifCloser {
        void operator()(GifFileType* gif) const
        {
            int ignored = 0;
            DGifCloseFile(gif, &ignored);
        }
    };

    struct Box {
        int left, top, right, bottom;
    };

    // The frame's rectangle on the screen, cut to the screen.
    Box onScreen(const GifImageDesc& desc, const SourcePicture& screen)
    {
        const auto clamp = [](int v, int low, int high) {
            return v < low ? low : v > high ? high : v;
        };
        // Example: a frame at Left 8 with Width 5 on a 10-wide screen gives left 8 and right 10. A
        // frame wholly off the screen gives an empty box, so clearing and painting it do nothing.
        return { clamp(desc.Left, 0, screen.width), clamp(desc.Top, 0, screen.height),
            clamp(desc.Left + desc.Width, 0, screen.width),
            clamp(desc.Top + desc.Height, 0, screen.height) };
    }

    void clear(SourcePicture& screen, const Box& box)
    {
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                for (int c = 0; c < 4; ++c)
                    screen.rgba[(static_cast<size_t>(y) * screen.width + x) * 4 + c] = 0;
    }

} // namespace

ComposedGif composeGifFrames(const std::filesystem::path& path)
{
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpenFileName(path.c_str(), &error));
    if (!gif)
        return { {}, {}, path.string() + ": cannot open as GIF: " + GifErrorString(error) };
    if (DGifSlurp(gif.get()) != GIF_OK)
        return { {}, {}, path.string() + ": cannot read GIF: " + GifErrorString(gif->Error) };

    ComposedGif result;
    SourcePicture screen;
    screen.width = gif->SWidth;
    screen.height = gif->SHeight;
    screen.rgba.assign(static_cast<size_t>(screen.width) * screen.height * 4, 0);
    // Disposal mode and rectangle of the frame before, applied at the top of the next iteration;
    // DISPOSAL_UNSPECIFIED for the first frame keeps the blank screen.
    int disposal = DISPOSAL_UNSPECIFIED;
    Box disposed {};
    SourcePicture beforeFrame;
    for (int k = 0; k < gif->ImageCount; ++k) {
        // The previous frame's disposal comes first.
        if (disposal == DISPOSE_BACKGROUND)
            clear(screen, disposed);
        else if (disposal == DISPOSE_PREVIOUS)
            screen = beforeFrame;

        const SavedImage& frame = gif->SavedImages[k];
        GraphicsControlBlock control {};
        // The result of the call below is not checked, so control starts zeroed (no delay, no
        // disposal) and with no transparent index.
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif.get(), k, &control);
        // The snapshot is taken before this frame is painted, so the restore on the next iteration
        // brings back what lay under it.
        if (control.DisposalMode == DISPOSE_PREVIOUS)
            beforeFrame = screen;
        const ColorMapObject* table
            = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
        const Box box = onScreen(frame.ImageDesc, screen);
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                // RasterBits rows are the frame's own Width long, so screen coordinates are
                // shifted back by the frame's Left and Top.
                const int index = frame.RasterBits[static_cast<size_t>(y - frame.ImageDesc.Top)
                        * frame.ImageDesc.Width
                    + (x - frame.ImageDesc.Left)];
                // A transparent index, a frame with neither a local nor a global table, or an
                // index past the table all keep what the screen already holds.
                if (index == control.TransparentColor || !table || index >= table->ColorCount)
                    continue;
                const GifColorType& colour = table->Colors[index];
                uint8_t* pixel = &screen.rgba[(static_cast<size_t>(y) * screen.width + x) * 4];
                pixel[0] = colour.Red;
                pixel[1] = colour.Green;
                pixel[2] = colour.Blue;
                pixel[3] = 255;
            }
        }
        // Each frame gets a full copy, and the screen then carries over into the next frame.
        result.screens.push_back(screen);
        result.delays.push_back(control.DelayTime);
        disposal = control.DisposalMode;
        disposed = box;
    }
    return result;
}

} // namespace brindlecast::conformance
