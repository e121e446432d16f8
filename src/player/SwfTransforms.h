#pragma once

#include "swfread/SwfRecords.h"

#include <QColor>
#include <QRectF>
#include <QTransform>

namespace brindlecast::player
{

// A placement or fill matrix as a QTransform: 16.16 scale and skew terms, translation as stored.
QTransform toTransform(const swfread::SwfMatrix& matrix);

// Terms within a hair of a whole number become that number, so that rounding in a product of
// transforms never turns a plain pixel copy into a resampled one.
QTransform snapped(const QTransform& transform);

QRectF toRect(const swfread::SwfRect& rect);

QColor toColor(const swfread::SwfColor& color);

} // namespace brindlecast::player
