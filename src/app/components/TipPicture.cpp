/*
 * Paints the program's light bulb into a transparent square pixmap, working in a 32 × 32 space
 * that the device pixel ratio scales to device pixels. The parts are painted in order: rays, then
 * the glass, then the filament, then the base, so each later part covers the earlier ones where
 * they overlap.
 */
#include "app/components/TipPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace brindlecast::app
{

QPixmap DrawTipPicture(qreal devicePixelRatio)
{
    // The side is rounded up so the drawing is never cut: at a ratio of 1.5 it is 48 device
    // pixels, and at 1.1, 35.2 becomes 36.
    const int side = static_cast<int>(std::ceil(32 * devicePixelRatio));
    QPixmap picture(side, side);
    // With the ratio set, the painter works in device-independent units, so every coordinate below
    // is in the 32 × 32 space.
    picture.setDevicePixelRatio(devicePixelRatio);
    // A new QPixmap's contents are undefined, so it is cleared to transparent first.
    picture.fill(Qt::transparent);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // Rays around the glass.
    painter.setPen(QPen(QColor(0xF2, 0xB8, 0x1C), 1.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre(16, 12);
    for (int ray = 0; ray < 7; ++ray) {
        // The angles go from π to 2π in sixths, and y grows downward. Ray 0 points left, ray 3
        // (1.5π) points straight up and ray 6 points right, so the seven rays fan over the upper
        // half.
        const double angle = M_PI * (1.0 + ray / 6.0);
        const QPointF direction(std::cos(angle), std::sin(angle));
        // Each ray runs from 10.5 to 13.5 units out, which keeps it clear of the glass's 7.5-unit
        // arc.
        painter.drawLine(centre + direction * 10.5, centre + direction * 13.5);
    }

    // The glass, lit from its upper left.
    QPainterPath glass;
    glass.moveTo(12.5, 22);
    glass.cubicTo(12.5, 18, 8.5, 16.5, 8.5, 12);
    // The circle has its centre at (16, 12) and a radius of 7.5; sweeping -180° from 9 o'clock
    // goes clockwise over the top to (23.5, 12).
    glass.arcTo(QRectF(8.5, 4.5, 15, 15), 180, -180);
    glass.cubicTo(23.5, 16.5, 19.5, 18, 19.5, 22);
    glass.closeSubpath();
    // The light's centre sits up and left of the glass's centre (16, 12), which gives the
    // highlight.
    QRadialGradient light(QPointF(14, 10), 11);
    light.setColorAt(0, QColor(0xFF, 0xFD, 0xE8));
    light.setColorAt(0.55, QColor(0xFF, 0xE0, 0x5A));
    light.setColorAt(1, QColor(0xF0, 0xA8, 0x10));
    painter.setPen(QPen(QColor(0x9A, 0x6A, 0x00), 1.1));
    painter.setBrush(light);
    painter.drawPath(glass);

    // The filament.
    painter.setPen(QPen(QColor(0xC0, 0x70, 0x00), 0.9));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({ { 14, 21.5 }, { 14, 15 }, { 15, 13.5 }, { 16, 15 },
        { 17, 13.5 }, { 18, 15 }, { 18, 21.5 } }));

    // The screw base.
    painter.setPen(QPen(QColor(0x4A, 0x4F, 0x57), 0.8));
    painter.setBrush(QColor(0xA7, 0xAD, 0xB5));
    // The base's sides at 12.5 and 19.5 meet the glass's open ends at y 22.
    painter.drawRoundedRect(QRectF(12.5, 22, 7, 6), 1.2, 1.2);
    painter.drawLine(QPointF(12.5, 24), QPointF(19.5, 24));
    painter.drawLine(QPointF(12.5, 26), QPointF(19.5, 26));
    painter.setBrush(QColor(0x4A, 0x4F, 0x57));
    painter.drawRoundedRect(QRectF(14.5, 28, 3, 1.8), 0.8, 0.8);
    return picture;
}

} // namespace brindlecast::app
