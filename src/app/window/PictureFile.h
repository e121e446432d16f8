#pragma once

#include "base/Result.h"
#include "imaging/GifImage.h"
#include "imaging/RgbaImage.h"

#include <QImage>
#include <QString>
#include <memory>

namespace brindlecast::app
{

// The picture kinds the image list shows and inspects, told by the file name's extension
// without regard to case: ".GIF" and ".JPG"; every other name is `Other`.
enum class PictureKind { Other, Gif, Jpeg };
PictureKind PictureKindOf(const QString& path);

// A picture ready for display: a GIF with all its frames (an animation when it has several),
// or the decoded still of a JPEG.
struct LoadedPicture {
    std::shared_ptr<const imaging::GifImage> gif;
    QImage still;
};

// Reads and decodes the file as `kind` through the imaging layer; the error names the file.
Result<LoadedPicture> LoadPicture(const QString& path, PictureKind kind);

// Wraps an RGBA picture of the imaging layer as a QImage of its own.
QImage ToQImage(const imaging::RgbaImage& picture);

} // namespace brindlecast::app
