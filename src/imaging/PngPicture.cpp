/*
 * Turns a PNG or animated PNG held in memory into frames for a visitor, and gives its header and
 * frame delays from the chunk layout alone. Each frame comes through ReadPngLayout's sink, is
 * rewrapped as a standalone PNG by PngFrameStream and decoded; an animation's frames are then
 * drawn onto a PngAnimationComposer canvas.
 */
#include "imaging/PngPicture.h"

#include "imaging/PngAnimationComposer.h"
#include "imaging/PngDecoder.h"
#include "imaging/PngFrameStream.h"

#include <optional>

namespace brindlecast::imaging
{

PictureHeader PngPictureHeader(const PngLayout& layout)
{
    // Colour types 4 and 6 carry alpha; a tRNS chunk or frames leaving the canvas bare can also
    // give transparent pixels.
    const bool alphaChannel = layout.colorType == 4 || layout.colorType == 6;
    return PictureHeader { layout.width, layout.height, layout.frameCount, layout.loopCount,
        alphaChannel || layout.hasTransparencyChunk || layout.framesLeaveCanvasBare, false };
}

Result<void> VisitPngFrames(
    std::span<const std::uint8_t> bytes, const std::string& name, const FrameChangeVisitor& visit)
{
    // This walk has no sink and only validates, so a file that fails anywhere shows no frame.
    const auto layout = ReadPngLayout(bytes, name);
    if (!layout)
        return layout.error();
    // A still picture is shown as decoded: a canvas beside it would double the memory.
    std::optional<PngAnimationComposer> composer;
    if (layout.value().animated)
        composer.emplace(layout.value().width, layout.value().height);
    std::optional<Error> failure;
    int frameNumber = 0;
    // The sink can only return a bool, so a decode error is kept in failure and the walk is
    // stopped.
    const auto frames = ReadPngLayout(
        bytes, name, [&](const PngFrameControl& control, std::span<const std::uint8_t> dataChunks) {
            ++frameNumber;
            const std::string frameName
                = layout.value().animated ? name + ": frame " + std::to_string(frameNumber) : name;
            auto frame = DecodePng(PngFrameStream(layout.value(), control, dataChunks), frameName);
            if (!frame) {
                failure = frame.error();
                return false;
            }
            if (!composer)
                return visit(frame.value(), control.delayMs,
                    CanvasArea { 0, 0, frame.value().width, frame.value().height });
            const RgbaImage& canvas = composer->compose(control, frame.value());
            return visit(canvas, control.delayMs, composer->changed());
        });
    // Checked first because a stopped walk returns success, which would hide the decode error.
    if (failure)
        return *failure;
    if (!frames)
        return frames.error();
    return {};
}

std::vector<int> PngFrameDelays(std::span<const std::uint8_t> bytes, const std::string& name)
{
    std::vector<int> delays;
    // Delays gathered before a later failure are dropped below.
    const auto layout = ReadPngLayout(
        bytes, name, [&](const PngFrameControl& control, std::span<const std::uint8_t>) {
            delays.push_back(control.delayMs);
            return true;
        });
    // A damaged file shows none of its frames.
    return layout ? delays : std::vector<int> {};
}

} // namespace brindlecast::imaging
