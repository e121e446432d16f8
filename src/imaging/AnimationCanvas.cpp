/*
 * Keeps one RGBA canvas, zero-filled so it starts transparent, across an animation's frames. Each
 * beginFrame first applies the previous frame's disposal to that frame's area, then saves the new
 * area's pixels when the new frame is to be restored. Callers must therefore clip a frame's
 * rectangle, call beginFrame, and draw only afterwards.
 */
#include "imaging/AnimationCanvas.h"

#include <algorithm>

namespace brindlecast::imaging
{

AnimationCanvas::AnimationCanvas(int width, int height)
{
    image_.width = width;
    image_.height = height;
    image_.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

AnimationCanvas::Area AnimationCanvas::clipped(
    std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) const
{
    const auto clamp = [](std::int64_t value, std::int64_t low, std::int64_t high) {
        return static_cast<int>(std::clamp(value, low, high));
    };
    Area area;
    area.left = clamp(left, 0, image_.width);
    area.top = clamp(top, 0, image_.height);
    // Right and bottom are clamped no lower than the clamped left and top, so a rectangle off the
    // canvas turns empty; left -5 and width 10 on a canvas 8 wide give columns 0 to 5.
    area.right = clamp(left + width, area.left, image_.width);
    area.bottom = clamp(top + height, area.top, image_.height);
    return area;
}

void AnimationCanvas::disposePrevious()
{
    if (pendingArea_.empty())
        return;
    const auto rowBytes = static_cast<std::size_t>(pendingArea_.right - pendingArea_.left) * 4;
    for (int y = pendingArea_.top; y < pendingArea_.bottom; ++y) {
        std::uint8_t* row = pixel(pendingArea_.left, y);
        if (pendingDisposal_ == Disposal::Restore && saved_)
            std::copy_n(&(*saved_)[static_cast<std::size_t>(y - pendingArea_.top) * rowBytes],
                rowBytes, row);
        else if (pendingDisposal_ == Disposal::Clear)
            std::fill_n(row, rowBytes, 0);
    }
    saved_.reset();
}

void AnimationCanvas::beginFrame(Disposal disposal, const Area& area)
{
    // Worked out before the disposal runs: a kept previous frame changes nothing by itself, so
    // only the new area counts.
    changed_ = pendingDisposal_ == Disposal::Keep ? area : pendingArea_.united(area);
    disposePrevious();
    if (disposal == Disposal::Restore && !area.empty()) {
        // Only the frame's area changes, so only it is kept.
        saved_.emplace();
        for (int y = area.top; y < area.bottom; ++y) {
            const std::uint8_t* row = pixel(area.left, y);
            saved_->insert(saved_->end(), row, row + (area.right - area.left) * 4);
        }
    }
    pendingDisposal_ = disposal;
    pendingArea_ = area;
}

} // namespace brindlecast::imaging
