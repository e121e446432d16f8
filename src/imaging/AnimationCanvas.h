#pragma once

#include "imaging/CanvasArea.h"
#include "imaging/RgbaImage.h"

#include <cstdint>
#include <optional>

namespace brindlecast::imaging
{

// The canvas an animation is composed on, as GIF and animated PNG share it: it starts
// transparent, and what a frame leaves behind is decided before the next one is drawn.
class AnimationCanvas
{
public:
    // What becomes of a frame's rectangle before the next frame is drawn.
    enum class Disposal {
        Keep, // stays as drawn
        Clear, // turns transparent
        Restore, // shows again what it showed before the frame was drawn
    };

    using Area = CanvasArea;

    // The size must lie within the image limits.
    AnimationCanvas(int width, int height);

    // The part of a frame's rectangle on the canvas.
    Area clipped(
        std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) const;

    // Applies the disposal of the frame before, then takes note of the next frame's, which
    // covers `area`: call before drawing the frame.
    void beginFrame(Disposal disposal, const Area& area);

    // Where the canvas may differ from what it showed before the frame last begun: that
    // frame's area and what the disposal of the one before touched.
    const Area& changed() const { return changed_; }

    std::uint8_t* pixel(int x, int y)
    {
        return &image_.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image_.width)
                                  + static_cast<std::size_t>(x))
            * 4];
    }
    const RgbaImage& image() const { return image_; }

private:
    void disposePrevious();

    RgbaImage image_;
    Disposal pendingDisposal_ = Disposal::Keep;
    Area pendingArea_;
    Area changed_;
    // The pixels of the pending area, rows from the top, while it is to be restored.
    std::optional<std::vector<std::uint8_t>> saved_;
};

} // namespace brindlecast::imaging
