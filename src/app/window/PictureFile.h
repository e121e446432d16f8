#pragma once

#include "base/Result.h"
#include "imaging/GifImage.h"
#include "imaging/ImageInfo.h"
#include "imaging/RgbaImage.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <variant>

namespace brindlecast::app
{

// The picture kinds the image list shows and inspects, told by the file name's extension as the
// conversions tell it (`ImageKindOf`); every other name is `Other`.
enum class PictureKind { Other, Gif, Jpeg, Png, Webp };
PictureKind PictureKindOf(const QString& path);

// The name filters of a dialog that picks pictures: GIF, JPEG, PNG, WebP, all pictures (chosen
// at opening, `kAllPicturesFilter`) and all files.
QStringList PictureNameFilters();
inline constexpr int kAllPicturesFilter = 4;

// A picture ready for display: a GIF with all its frames (an animation when it has several),
// or the decoded still of a JPEG, or the first frame of a PNG, animated PNG or WebP.
struct LoadedPicture {
    std::shared_ptr<const imaging::GifImage> gif;
    QImage still;
};

// Reads and decodes the file as `kind` through the imaging layer; the error names the file. A
// JPEG, or the first frame of a PNG or WebP, larger than `fit` (when not empty) is shrunk to fit
// it, keeping its proportions, to the same size whatever its kind; a JPEG partly while decoding.
Result<LoadedPicture> LoadPicture(const QString& path, PictureKind kind, QSize fit = QSize());

// A picture with its information values, both from one reading of the file.
struct InspectedPicture {
    LoadedPicture picture;
    std::variant<imaging::GifInfo, imaging::JpegInfo, imaging::PngInfo, imaging::WebpInfo> info;
};
Result<InspectedPicture> InspectPicture(const QString& path, PictureKind kind);

// An RGBA picture of the imaging layer as a QImage: the moved picture's pixels become the
// image's own, without a copy; a picture given by reference is copied.
QImage ToQImage(imaging::RgbaImage&& picture);
QImage ToQImage(const imaging::RgbaImage& picture);

} // namespace brindlecast::app
