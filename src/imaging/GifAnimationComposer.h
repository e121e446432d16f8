#pragma once

#include "base/Result.h"
#include "imaging/AnimationCanvas.h"
#include "imaging/GifFrame.h"
#include "imaging/GifScreen.h"
#include "imaging/RgbaImage.h"

namespace brindlecast::imaging
{

// Composes the frames of an animation on the logical screen the way a viewer shows them:
// each frame drawn at its offset over what earlier frames left, transparent pixels (and
// indices past the colour table) letting the canvas show through, and each frame's disposal
// applied before the next frame is drawn. The canvas starts transparent; "restore
// background" clears the frame's area to transparent. Parts outside the screen are clipped.
class GifAnimationComposer
{
public:
    // Refuses screens past the image size limits.
    static Result<GifAnimationComposer> create(const GifScreen& screen);

    // Draws the next frame of the animation and returns the whole screen as it now shows.
    const RgbaImage& compose(const GifFrame& frame);

private:
    explicit GifAnimationComposer(const GifScreen& screen);
    void draw(const GifFrame& frame, const AnimationCanvas::Area& area);

    GifColorMap globalColorMap_;
    AnimationCanvas canvas_;
};

} // namespace brindlecast::imaging
