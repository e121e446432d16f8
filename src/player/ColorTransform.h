#pragma once

#include "swfread/SwfRecords.h"

#include <QColor>
#include <QImage>

namespace brindlecast::player
{

// A colour transform as a player applies it to straight (not premultiplied) channels:
// channel * mult / 256 + add, kept within 0 to 255. Nested placements compose without
// clamping in between.
class ColorTransform
{
public:
    ColorTransform() = default;
    explicit ColorTransform(const swfread::SwfColorTransform& stored);

    // This transform applied after `inner`: what a child drawn inside this placement gets.
    ColorTransform after(const ColorTransform& inner) const;

    bool isIdentity() const;
    // True when every colour comes out fully transparent, so nothing need be drawn.
    bool hidesEverything() const;

    QColor apply(const QColor& color) const;
    // A transformed copy of a premultiplied ARGB image.
    QImage apply(const QImage& premultiplied) const;

private:
    double mult_[4] = { 1, 1, 1, 1 }; // red, green, blue, alpha
    double add_[4] = { 0, 0, 0, 0 };
};

} // namespace brindlecast::player
