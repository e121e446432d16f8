/*
 * Converts the reader's matrix, rectangle and colour records into Qt types, and snaps transform
 * terms that lie within a hair of a whole number.
 */
#include "player/SwfTransforms.h"

#include <cmath>

namespace brindlecast::player
{
namespace
{

    // The scale and skew terms are 16.16 fixed point, so 65536 is 1.0 and 98304 is 1.5.
    constexpr double kFixedOne = 65536.0;

    double snappedTerm(double value)
    {
        const double whole = std::round(value);
        // For example, 0.9999999999 becomes 1, while 0.99 stays as it is.
        return std::abs(value - whole) < 1e-9 ? whole : value;
    }

} // namespace

QTransform toTransform(const swfread::SwfMatrix& matrix)
{
    return QTransform(matrix.scaleX / kFixedOne, matrix.rotateSkew0 / kFixedOne,
        matrix.rotateSkew1 / kFixedOne, matrix.scaleY / kFixedOne, matrix.translateX,
        matrix.translateY);
}

QTransform snapped(const QTransform& transform)
{
    return QTransform(snappedTerm(transform.m11()), snappedTerm(transform.m12()),
        snappedTerm(transform.m21()), snappedTerm(transform.m22()), snappedTerm(transform.dx()),
        snappedTerm(transform.dy()));
}

QRectF toRect(const swfread::SwfRect& rect)
{
    // An inverted record still gives a rectangle with positive width and height.
    return QRectF(QPointF(rect.xmin, rect.ymin), QPointF(rect.xmax, rect.ymax)).normalized();
}

QColor toColor(const swfread::SwfColor& color)
{
    // No alpha is taken, so the colour is opaque.
    return QColor(color.red, color.green, color.blue);
}

} // namespace brindlecast::player
