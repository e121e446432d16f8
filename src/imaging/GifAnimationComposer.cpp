/*
 * Turns a GIF's frames into whole-screen RGBA pictures. create checks the screen size; each
 * compose then clips the frame to the canvas, lets AnimationCanvas apply the earlier frame's
 * disposal, and paints this frame's opaque pixels over what remains. The image returned belongs to
 * the composer and changes at the next compose.
 */
#include "imaging/GifAnimationComposer.h"

#include "imaging/ImageLimits.h"

namespace brindlecast::imaging
{

namespace
{

    AnimationCanvas::Disposal DisposalOf(const GifFrame& frame)
    {
        // A frame without a graphic control block, and disposal values 0, 1 and 4 to 7, keep the
        // frame as drawn.
        switch (frame.graphicControl ? frame.graphicControl->disposal : 0) {
        case 2:
            return AnimationCanvas::Disposal::Clear;
        case 3:
            return AnimationCanvas::Disposal::Restore;
        default:
            return AnimationCanvas::Disposal::Keep;
        }
    }

} // namespace

Result<GifAnimationComposer> GifAnimationComposer::create(const GifScreen& screen)
{
    if (auto problem = imageSizeProblem(screen.width, screen.height))
        return Error { ErrorCode::ImageRefused, "the GIF's screen is refused: " + *problem };
    return GifAnimationComposer(screen);
}

GifAnimationComposer::GifAnimationComposer(const GifScreen& screen)
    : globalColorMap_(screen.globalColorMap)
    , canvas_(screen.width, screen.height)
{
}

void GifAnimationComposer::draw(const GifFrame& frame, const AnimationCanvas::Area& area)
{
    const GifColorMap& colors = frame.colorMap(globalColorMap_);
    const std::optional<std::uint8_t> transparent = frame.transparentIndex();
    const auto frameWidth = static_cast<std::size_t>(frame.width);
    for (int y = area.top; y < area.bottom; ++y) {
        // The area was clipped from the frame's own rectangle, so y - frame.top and x - frame.left
        // always stay inside its raster.
        const std::size_t sourceRow = static_cast<std::size_t>(y - frame.top) * frameWidth;
        for (int x = area.left; x < area.right; ++x) {
            const std::uint8_t index
                = frame.raster[sourceRow + static_cast<std::size_t>(x - frame.left)];
            // An optional without a value equals no index, so a frame without transparency skips
            // only indices past the colour table.
            if (index == transparent || index >= colors.size())
                continue;
            std::uint8_t* pixel = canvas_.pixel(x, y);
            pixel[0] = colors[index].red;
            pixel[1] = colors[index].green;
            pixel[2] = colors[index].blue;
            pixel[3] = 255;
        }
    }
}

const RgbaImage& GifAnimationComposer::compose(const GifFrame& frame)
{
    const AnimationCanvas::Area area
        = canvas_.clipped(frame.left, frame.top, frame.width, frame.height);
    canvas_.beginFrame(DisposalOf(frame), area);
    if (frame.yieldsBitmap())
        draw(frame, area);
    return canvas_.image();
}

} // namespace brindlecast::imaging
