#include "app/window/PictureFile.h"

#include "app/paths/PathText.h"
#include "conversion/ImagePaths.h"
#include "imaging/JpegImage.h"

namespace brindlecast::app
{
namespace
{

    template <std::size_t N> QString patterns(const std::array<const char*, N>& extensions)
    {
        QStringList named;
        for (const char* extension : extensions)
            named << QLatin1Char('*') + QLatin1String(extension);
        return named.join(QLatin1Char(' '));
    }

} // namespace

PictureKind PictureKindOf(const QString& path)
{
    switch (ImageKindOf(PathBytes(path))) {
    case ImageKind::Gif:
        return PictureKind::Gif;
    case ImageKind::Jpeg:
        return PictureKind::Jpeg;
    case ImageKind::Unsupported:
        break;
    }
    return PictureKind::Other;
}

QStringList PictureNameFilters()
{
    const QString gif = patterns(kGifExtensions);
    const QString jpeg = patterns(kJpegExtensions);
    return { QStringLiteral("GIF Image (%1)").arg(gif), QStringLiteral("JPEG Image (%1)").arg(jpeg),
        QStringLiteral("All Image Formats (%1 %2)").arg(gif, jpeg),
        QStringLiteral("All Files (*)") };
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
