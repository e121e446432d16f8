/*
 * Holds a colour transform as four multipliers and four additions in doubles, for red, green, blue
 * and alpha. A stored transform is converted once, nested placements are joined with after(), and
 * the result is applied to single colours or to every pixel of an image by unpremultiplying,
 * mapping and premultiplying again.
 */
#include "player/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace brindlecast::player
{
namespace
{

    int clampedChannel(double value)
    {
        // Floors before clamping: 127.9 gives 127 and -3 gives 0.
        return static_cast<int>(std::clamp(std::floor(value), 0.0, 255.0));
    }

} // namespace

ColorTransform::ColorTransform(const swfread::SwfColorTransform& stored)
{
    const int32_t mults[4]
        = { stored.redMult, stored.greenMult, stored.blueMult, stored.alphaMult };
    const int32_t adds[4] = { stored.redAdd, stored.greenAdd, stored.blueAdd, stored.alphaAdd };
    for (int c = 0; c < 4; ++c) {
        // Stored multipliers are in 256ths, so 128 gives 0.5; a missing part leaves the identity.
        mult_[c] = stored.hasMult ? mults[c] / 256.0 : 1.0;
        add_[c] = stored.hasAdd ? adds[c] : 0.0;
    }
}

ColorTransform ColorTransform::after(const ColorTransform& inner) const
{
    ColorTransform combined;
    for (int c = 0; c < 4; ++c) {
        // Expands (x * innerMult + innerAdd) * mult + add, so the pair acts as one transform.
        combined.mult_[c] = inner.mult_[c] * mult_[c];
        combined.add_[c] = inner.add_[c] * mult_[c] + add_[c];
    }
    return combined;
}

bool ColorTransform::isIdentity() const
{
    return std::all_of(std::begin(mult_), std::end(mult_), [](double m) { return m == 1.0; })
        && std::all_of(std::begin(add_), std::end(add_), [](double a) { return a == 0.0; });
}

bool ColorTransform::hidesEverything() const
{
    // No output alpha exceeds 255 * max(mult, 0) + add; below 1 it floors to 0 for every input, as
    // with mult 0 and add 0.5.
    return 255.0 * std::max(mult_[3], 0.0) + add_[3] < 1.0;
}

QColor ColorTransform::apply(const QColor& color) const
{
    const int in[4] = { color.red(), color.green(), color.blue(), color.alpha() };
    int out[4];
    for (int c = 0; c < 4; ++c)
        out[c] = clampedChannel(in[c] * mult_[c] + add_[c]);
    return QColor(out[0], out[1], out[2], out[3]);
}

QImage ColorTransform::apply(const QImage& premultiplied) const
{
    QImage result = premultiplied.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            // The transform works on straight colour, so each pixel is unpremultiplied first and
            // premultiplied back after mapping.
            const QRgb straight = qUnpremultiply(row[x]);
            const QColor mapped = apply(QColor::fromRgba(straight));
            row[x] = qPremultiply(mapped.rgba());
        }
    }
    return result;
}

} // namespace brindlecast::player
