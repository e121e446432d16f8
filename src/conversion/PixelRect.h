/*
 * Half-open pixel rectangles, right and bottom excluded, with the size, containment, overlap and
 * union tests the conversion needs, plus the rectangle that covers a whole image.
 */
#pragma once

#include "imaging/RgbaImage.h"

#include <algorithm>
#include <cstdint>

namespace brindlecast
{

// A rectangle of whole pixels on a GIF's screen, right and bottom excluded.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    // Widens to 64 bits before multiplying, so a large area cannot overflow int: 50000 by 50000
    // gives 2500000000.
    std::int64_t Area() const { return Empty() ? 0 : std::int64_t { Width() } * Height(); }
    bool Contains(const PixelRect& other) const
    {
        return left <= other.left && top <= other.top && other.right <= right
            && other.bottom <= bottom;
    }
    bool Intersects(const PixelRect& other) const
    {
        // The comparisons are strict because right and bottom are excluded, so {0,0,2,2} and
        // {2,0,4,2} touch but do not intersect.
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    PixelRect United(const PixelRect& other) const
    {
        // An empty side is dropped instead of stretching the union toward its corner, such as the
        // origin of a default rectangle.
        if (Empty())
            return other;
        if (other.Empty())
            return *this;
        return { std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom) };
    }

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

inline PixelRect WholeImage(const imaging::RgbaImage& image)
{
    return { 0, 0, image.width, image.height };
}

} // namespace brindlecast
