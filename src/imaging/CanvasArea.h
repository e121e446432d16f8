#pragma once

#include <algorithm>

namespace brindlecast::imaging
{

// A rectangle of a picture's canvas in pixels, right and bottom excluded.
struct CanvasArea {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    CanvasArea united(const CanvasArea& other) const
    {
        if (empty())
            return other;
        if (other.empty())
            return *this;
        return { std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom) };
    }

    friend bool operator==(const CanvasArea&, const CanvasArea&) = default;
};

} // namespace brindlecast::imaging
