#include "app/window/PictureFile.h"

#include "app/paths/PathText.h"
#include "conversion/ImagePaths.h"
#include "imaging/GifInfoReader.h"
#include "imaging/JpegImage.h"
#include "imaging/JpegInfoReader.h"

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

QImage ToQImage(imaging::RgbaImage&& picture)
{
    if (picture.width <= 0 || picture.height <= 0)
        return {};
    // The image frees the pixels when its last copy goes.
    auto* pixels = new std::vector<std::uint8_t>(std::move(picture.pixels));
    return QImage(
        pixels->data(), picture.width, picture.height, picture.width * 4, QImage::Format_RGBA8888,
        [](void* owned) { delete static_cast<std::vector<std::uint8_t>*>(owned); }, pixels);
}

QImage ToQImage(const imaging::RgbaImage& picture)
{
    return ToQImage(imaging::RgbaImage(picture));
}

namespace
{

    LoadedPicture picture(imaging::GifImage gif)
    {
        return LoadedPicture { std::make_shared<const imaging::GifImage>(std::move(gif)), {} };
    }

    Result<LoadedPicture> picture(const imaging::JpegImage& jpeg, QSize fit)
    {
        auto decoded = fit.isEmpty() ? jpeg.decode() : jpeg.decodeToFit(fit.width(), fit.height());
        if (!decoded)
            return decoded.error();
        return LoadedPicture { nullptr, ToQImage(std::move(decoded).value().image) };
    }

    Error notAPicture(const QString& path)
    {
        return { ErrorCode::ImageUnsupported,
            PathBytes(path) + ": neither a GIF nor a JPEG file name" };
    }

} // namespace

Result<LoadedPicture> LoadPicture(const QString& path, PictureKind kind, QSize fit)
{
    const std::filesystem::path file(PathBytes(path));
    switch (kind) {
    case PictureKind::Gif: {
        auto gif = imaging::GifImage::load(file);
        if (!gif)
            return gif.error();
        return picture(std::move(gif).value());
    }
    case PictureKind::Jpeg: {
        const auto jpeg = imaging::JpegImage::load(file);
        if (!jpeg)
            return jpeg.error();
        return picture(jpeg.value(), fit);
    }
    case PictureKind::Other:
        break;
    }
    return notAPicture(path);
}

Result<InspectedPicture> InspectPicture(const QString& path, PictureKind kind)
{
    const std::filesystem::path file(PathBytes(path));
    switch (kind) {
    case PictureKind::Gif: {
        auto gif = imaging::GifImage::load(file);
        if (!gif)
            return gif.error();
        auto info = imaging::gifInfoOf(gif.value(), file);
        if (!info)
            return info.error();
        return InspectedPicture { picture(std::move(gif).value()), std::move(info).value() };
    }
    case PictureKind::Jpeg: {
        const auto jpeg = imaging::JpegImage::load(file);
        if (!jpeg)
            return jpeg.error();
        auto shown = picture(jpeg.value(), QSize());
        if (!shown)
            return shown.error();
        return InspectedPicture { std::move(shown).value(), imaging::jpegInfoOf(jpeg.value()) };
    }
    case PictureKind::Other:
        break;
    }
    return notAPicture(path);
}

} // namespace brindlecast::app
