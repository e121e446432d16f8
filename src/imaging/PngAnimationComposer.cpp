/*
 * Composes APNG frames onto an AnimationCanvas that keeps the picture between frames. compose maps
 * the frame's dispose rule and clips the frame rectangle to the canvas. It then hands both to the
 * canvas through beginFrame before copying or alpha-blending each row into place. first_ records
 * whether any frame has been composed yet, so frames must be given in file order.
 */
#include "imaging/PngAnimationComposer.h"

#include <cstring>

namespace brindlecast::imaging
{
namespace
{

    AnimationCanvas::Disposal DisposalOf(PngFrameControl::Dispose dispose, bool first)
    {
        switch (dispose) {
        case PngFrameControl::Dispose::Background:
            return AnimationCanvas::Disposal::Clear;
        case PngFrameControl::Dispose::Previous:
            // A first frame has no earlier picture to go back to, so it is cleared instead.
            return first ? AnimationCanvas::Disposal::Clear : AnimationCanvas::Disposal::Restore;
        case PngFrameControl::Dispose::None:
            break;
        }
        return AnimationCanvas::Disposal::Keep;
    }

    // Straight-alpha "over", rounded to the nearest value.
    void DrawOver(std::uint8_t* to, const std::uint8_t* from)
    {
        const unsigned sourceAlpha = from[3];
        if (sourceAlpha == 255) {
            std::memcpy(to, from, 4);
            return;
        }
        if (sourceAlpha == 0)
            return;
        // Weights in 255ths of 255ths: the source's alpha, and what of the destination shows.
        const unsigned sourceWeight = sourceAlpha * 255;
        // Working in 255ths of 255ths avoids division until the end; for source alpha 128 over an
        // opaque pixel, the weights are 128 × 255 = 32640 and 127 × 255 = 32385.
        const unsigned destinationWeight = (255 - sourceAlpha) * to[3];
        const unsigned alphaWeight = sourceWeight + destinationWeight;
        for (int channel = 0; channel < 3; ++channel)
            to[channel] = static_cast<std::uint8_t>(
                (from[channel] * sourceWeight + to[channel] * destinationWeight + alphaWeight / 2)
                / alphaWeight);
        // The opaque example gives (65025 + 127) / 255 = 255, so an opaque destination stays
        // opaque.
        to[3] = static_cast<std::uint8_t>((alphaWeight + 127) / 255);
    }

} // namespace

PngAnimationComposer::PngAnimationComposer(int width, int height)
    : canvas_(width, height)
{
}

const RgbaImage& PngAnimationComposer::compose(
    const PngFrameControl& control, const RgbaImage& frame)
{
    const AnimationCanvas::Area area
        = canvas_.clipped(control.left, control.top, frame.width, frame.height);
    canvas_.beginFrame(DisposalOf(control.dispose, first_), area);
    first_ = false;
    // The width of the clipped area in bytes, four per pixel.
    const std::size_t rowBytes = static_cast<std::size_t>(area.right - area.left) * 4;
    for (int y = area.top; y < area.bottom; ++y) {
        // The area is in canvas coordinates while frame rows start at the frame's top, so the
        // frame row is y - control.top.
        const std::uint8_t* from = &frame.pixels[static_cast<std::size_t>(y - control.top)
            * static_cast<std::size_t>(frame.width) * 4];
        std::uint8_t* to = canvas_.pixel(area.left, y);
        // Blend source replaces the row outright, including transparent pixels, which therefore
        // punch through to the canvas.
        if (control.blend == PngFrameControl::Blend::Source) {
            std::memcpy(to, from, rowBytes);
            continue;
        }
        for (std::size_t offset = 0; offset < rowBytes; offset += 4)
            DrawOver(to + offset, from + offset);
    }
    return canvas_.image();
}

} // namespace brindlecast::imaging
