#pragma once

#include <QColor>
#include <QSize>
#include <QString>

namespace brindlecast::testsupport
{

// A picture of one opaque colour written in the format its name says: PNG (".png"), lossless
// WebP (".webp"), JPEG at quality 100 (".jpg", its colour back within rounding), or an animated
// PNG (".apng") of two frames, the first of `colour` and the second of its inverse, played
// twice.
void writeOneColourPicture(const QString& path, QSize size, QColor colour);

} // namespace brindlecast::testsupport
