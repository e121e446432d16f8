#pragma once

#include "imaging/AnimationCanvas.h"
#include "imaging/PngLayout.h"
#include "imaging/RgbaImage.h"

namespace brindlecast::imaging
{

// Composes the frames of an animated PNG on its canvas as browsers show them: each frame
// replaces its rectangle (blend "source") or is drawn over it with its alpha (blend "over"),
// and is disposed of before the next frame as its control says. A first frame that asks to
// be restored to the previous picture is cleared instead.
class PngAnimationComposer
{
public:
    // The size must lie within the image limits.
    PngAnimationComposer(int width, int height);

    // Draws the next frame (of the control's size, on the canvas) and returns the whole canvas.
    const RgbaImage& compose(const PngFrameControl& control, const RgbaImage& frame);
    // Where the canvas may differ from what it was before the last frame composed.
    const CanvasArea& changed() const { return canvas_.changed(); }

private:
    AnimationCanvas canvas_;
    bool first_ = true;
};

} // namespace brindlecast::imaging
