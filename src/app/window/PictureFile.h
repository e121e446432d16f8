#pragma once

#include "imaging/GifImage.h"
#include "imaging/Result.h"
#include "imaging/RgbaImage.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

namespace brindlecast::app
{

// The picture kinds the image list shows and inspects, told by the file name's extension as the
// conversions tell it (`ImageKindOf`); every other name is `Other`.
enum class PictureKind { Other, Gif, Jpeg };
PictureKind PictureKindOf(const QString& path);

// The name filters of a dialog that picks pictures: GIF, JPEG, all pictures (chosen at
// opening, `kAllPicturesFilter`) and all files.
QStringList PictureNameFilters();
inline constexpr int kAllPicturesFilter = 2;

// A picture ready for display: a GIF with all its frames (an animation when it has several),
// or the decoded still of a JPEG.
struct LoadedPicture {
    std::shared_ptr<const imaging::GifImage> gif;
    QImage still;
};

// Reads and decodes the file as `kind` through the imaging layer; the error names the file.
imaging::Result<LoadedPicture> LoadPicture(const QString& path, PictureKind kind);

// Wraps an RGBA picture of the imaging layer as a QImage of its own.
QImage ToQImage(const imaging::RgbaImage& picture);

} // namespace brindlecast::app
