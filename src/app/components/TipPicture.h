#pragma once

#include <QPixmap>

namespace brindlecast::app
{

// The program's tip picture: a lit light bulb, 32 × 32 device-independent pixels, drawn sharp
// for `devicePixelRatio`.
QPixmap DrawTipPicture(qreal devicePixelRatio = 1.0);

} // namespace brindlecast::app
