/*
 * Tells a picture's kind from its file name, and loads or inspects pictures of those kinds through
 * the imaging layer, turning its RGBA results into QImages. LoadPicture picks a reader by kind. A
 * GIF keeps all its frames in a shared GifImage. A JPEG is decoded smaller when it must shrink. A
 * PNG or WebP gives only its first frame. The JPEG and first-frame paths both end in shownSize and
 * scaledTo, so they land at the same fitted size. InspectPicture reads the same way at full size
 * and pairs the picture with the kind's information values. Imaging errors are passed on as they
 * are.
 */
#include "app/window/PictureFile.h"

#include "app/paths/PathText.h"
#include "conversion/ImagePaths.h"
#include "imaging/GifInfoReader.h"
#include "imaging/JpegImage.h"
#include "imaging/JpegInfoReader.h"
#include "imaging/PictureFrames.h"
#include "imaging/PictureInfoReader.h"

#include <QCoreApplication>

namespace brindlecast::app
{
namespace
{

    // Makes one glob per extension, joined by spaces: extensions ".a" and ".b" give "*.a *.b".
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
    // An unsupported name falls out of the switch and becomes Other.
    switch (ImageKindOf(PathBytes(path))) {
    case ImageKind::Gif:
        return PictureKind::Gif;
    case ImageKind::Jpeg:
        return PictureKind::Jpeg;
    case ImageKind::Png:
        return PictureKind::Png;
    case ImageKind::Webp:
        return PictureKind::Webp;
    case ImageKind::Unsupported:
        break;
    }
    return PictureKind::Other;
}

QStringList PictureNameFilters()
{
    const QString gif = patterns(kGifExtensions);
    const QString jpeg = patterns(kJpegExtensions);
    const QString png = patterns(kPngExtensions);
    const QString webp = patterns(kWebpExtensions);
    const auto text
        = [](const char* source) { return QCoreApplication::translate("PictureFile", source); };
    // The order matters: kAllPicturesFilter (4) picks the fifth entry, "All Image Formats", so
    // adding a filter before it changes which one a dialog opens with.
    return { text(QT_TRANSLATE_NOOP("PictureFile", "GIF Image (%1)")).arg(gif),
        text(QT_TRANSLATE_NOOP("PictureFile", "JPEG Image (%1)")).arg(jpeg),
        text(QT_TRANSLATE_NOOP("PictureFile", "PNG Image (%1)")).arg(png),
        text(QT_TRANSLATE_NOOP("PictureFile", "WebP Image (%1)")).arg(webp),
        text(QT_TRANSLATE_NOOP("PictureFile", "All Image Formats (%1 %2 %3 %4)"))
            .arg(gif, jpeg, png, webp),
        text(QT_TRANSLATE_NOOP("PictureFile", "All Files (*)")) };
}

QImage ToQImage(imaging::RgbaImage&& picture)
{
    // A picture with no width or height gives a null QImage rather than an image over no pixels.
    if (picture.width <= 0 || picture.height <= 0)
        return {};
    // The image frees the pixels when its last copy goes.
    auto* pixels = new std::vector<std::uint8_t>(std::move(picture.pixels));
    // Rows are width * 4 bytes apart, the tight RGBA8888 layout, so the vector must hold width *
    // height * 4 bytes; the cleanup function deletes the vector with the image.
    return QImage(
        pixels->data(), picture.width, picture.height, picture.width * 4, QImage::Format_RGBA8888,
        [](void* owned) { delete static_cast<std::vector<std::uint8_t>*>(owned); }, pixels);
}

QImage ToQImage(const imaging::RgbaImage& picture)
{
    // Copies the picture, then hands the copy's pixels over like a moved picture.
    return ToQImage(imaging::RgbaImage(picture));
}

namespace
{

    LoadedPicture picture(imaging::GifImage gif)
    {
        // The still stays null. The frames are shared, so a box that shows them keeps them alive
        // without a copy.
        return LoadedPicture { std::make_shared<const imaging::GifImage>(std::move(gif)), {} };
    }

    // The size a picture of `size` is shown at in `fit`: shrunk to fit, never enlarged; its
    // own size when `fit` is empty.
    QSize shownSize(QSize size, QSize fit)
    {
        // A picture of 800x600 in a fit of 400x400 becomes 400x300. A strip of 10000x2 in 100x100
        // scales to 100x0, and the least size raises it to 100x1.
        if (fit.isEmpty() || (size.width() <= fit.width() && size.height() <= fit.height()))
            return size;
        // A strip far longer than the place keeps a pixel across.
        return size.scaled(fit, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    }

    QImage scaledTo(QImage picture, QSize size)
    {
        // An already matching size is returned unchanged, with no resampling.
        if (picture.size() == size)
            return picture;
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    // Decoded at an eighth of its size that still covers the place shown (the largest that
    // fits in twice that place is over it), then shrunk as the other kinds are: a photo fills
    // the preview as a PNG or WebP of its size does.
    Result<LoadedPicture> picture(const imaging::JpegImage& jpeg, QSize fit)
    {
        const QSize own(jpeg.width(), jpeg.height());
        const QSize shown = shownSize(own, fit);
        // For a 4000x3000 photo in an 800x800 fit, shown is 800x600, so the decoder is asked to
        // fit 1600x1200; scaledTo then brings it to exactly 800x600.
        auto decoded = shown == own ? jpeg.decode()
                                    : jpeg.decodeToFit(2 * shown.width(), 2 * shown.height());
        if (!decoded)
            return decoded.error();
        return LoadedPicture { nullptr,
            scaledTo(ToQImage(std::move(decoded).value().image), shown) };
    }

    // The first frame of a PNG, animated PNG or WebP; only that one is decoded.
    Result<LoadedPicture> firstFrame(const std::filesystem::path& file, QSize fit)
    {
        QImage first;
        auto visited = imaging::VisitPictureFrames(
            file.string(), [&first](const imaging::RgbaImage& canvas, int) {
                // Copies the canvas, because the reference is only valid during this call.
                first = ToQImage(canvas);
                return false;
            });
        if (!visited)
            return visited.error();
        // If the visit succeeds without a single frame, first stays null, and the result is a null
        // still.
        const QSize shown = shownSize(first.size(), fit);
        return LoadedPicture { nullptr, scaledTo(std::move(first), shown) };
    }

    template <typename Info>
    Result<InspectedPicture> inspected(const std::filesystem::path& file, Result<Info> info)
    {
        if (!info)
            return info.error();
        // An empty fit keeps the first frame at its own size.
        auto shown = firstFrame(file, QSize());
        if (!shown)
            return shown.error();
        return InspectedPicture { std::move(shown).value(), std::move(info).value() };
    }

    Error notAPicture(const QString& path)
    {
        return { ErrorCode::ImageUnsupported,
            PathBytes(path) + ": not a GIF, JPEG, PNG or WebP file name" };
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
    case PictureKind::Png:
    case PictureKind::Webp:
        return firstFrame(file, fit);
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
        // An empty fit means the whole JPEG is decoded at full size; it is not reduced.
        auto shown = picture(jpeg.value(), QSize());
        if (!shown)
            return shown.error();
        return InspectedPicture { std::move(shown).value(), imaging::jpegInfoOf(jpeg.value()) };
    }
    case PictureKind::Png:
        return inspected(file, imaging::readPngInfo(file.string()));
    case PictureKind::Webp:
        return inspected(file, imaging::readWebpInfo(file.string()));
    case PictureKind::Other:
        break;
    }
    // Reached for Other, and for any value outside the listed kinds.
    return notAPicture(path);
}

} // namespace brindlecast::app
