#include "app/window/PictureFile.h"

#include "app/paths/PathText.h"
#include "imaging/JpegImage.h"

#include <QFileInfo>

namespace brindlecast::app
{

PictureKind PictureKindOf(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : name.mid(dot).toUpper();
    if (extension == QLatin1String(".GIF"))
        return PictureKind::Gif;
    if (extension == QLatin1String(".JPG"))
        return PictureKind::Jpeg;
    return PictureKind::Other;
}

QImage ToQImage(const imaging::RgbaImage& picture)
{
    if (picture.width <= 0 || picture.height <= 0)
        return {};
    const QImage view(picture.pixels.data(), picture.width, picture.height, picture.width * 4,
        QImage::Format_RGBA8888);
    return view.copy();
}

imaging::Result<LoadedPicture> LoadPicture(const QString& path, PictureKind kind)
{
    const std::filesystem::path file(PathBytes(path));
    switch (kind) {
    case PictureKind::Gif: {
        auto gif = imaging::GifImage::load(file);
        if (!gif)
            return imaging::ImagingError { gif.error() };
        return LoadedPicture { std::make_shared<const imaging::GifImage>(std::move(gif).value()),
            {} };
    }
    case PictureKind::Jpeg: {
        const auto jpeg = imaging::JpegImage::load(file);
        if (!jpeg)
            return imaging::ImagingError { jpeg.error() };
        const auto decoded = jpeg.value().decode();
        if (!decoded)
            return imaging::ImagingError { decoded.error() };
        return LoadedPicture { nullptr, ToQImage(decoded.value().image) };
    }
    case PictureKind::Other:
        break;
    }
    return imaging::ImagingError { PathBytes(path) + ": neither a GIF nor a JPEG file name" };
}

} // namespace brindlecast::app
