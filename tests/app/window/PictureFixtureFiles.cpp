/*
 * Writes a test picture of one colour in the format chosen by the path's extension. The helpers in
 * the anonymous namespace build pixel buffers of that colour and hand them to the PNG, JPEG,
 * animated PNG and WebP fixture encoders. writeOneColourPicture picks one of them by a
 * case-insensitive suffix test and writes the bytes it gets back to the path. A suffix it does not
 * know throws std::invalid_argument, and nothing is written in that case.
 */
#include "PictureFixtureFiles.h"

#include "GifFixture.h"
#include "JpegFixture.h"
#include "PngFixture.h"
#include "WebpFixture.h"

#include <stdexcept>

namespace brindlecast::testsupport
{
namespace
{

    // Gives four bytes per pixel with alpha fixed at 255, so a 3 by 2 size gives 24 bytes. A size
    // of zero gives an empty buffer.
    std::vector<std::uint8_t> rgbaOf(QSize size, QColor colour)
    {
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < size.width() * size.height(); ++i)
            rgba.insert(rgba.end(),
                { std::uint8_t(colour.red()), std::uint8_t(colour.green()),
                    std::uint8_t(colour.blue()), 255 });
        return rgba;
    }

    std::vector<std::uint8_t> pngOf(QSize size, QColor colour)
    {
        fixtures::PngSamples png;
        png.width = size.width();
        png.height = size.height();
        // PNG colour type 6 is RGBA with alpha, which matches the four samples per pixel that
        // rgbaOf gives.
        png.colorType = 6;
        for (const std::uint8_t sample : rgbaOf(size, colour))
            png.samples.push_back(sample);
        return fixtures::EncodePng(png);
    }

    std::vector<std::uint8_t> jpegOf(QSize size, QColor colour)
    {
        // JPEG has no alpha, so only three samples per pixel are appended here.
        fixtures::JpegPixels jpeg { size.width(), size.height(), fixtures::JpegColor::Rgb, {} };
        for (int i = 0; i < size.width() * size.height(); ++i)
            jpeg.samples.insert(jpeg.samples.end(),
                { std::uint8_t(colour.red()), std::uint8_t(colour.green()),
                    std::uint8_t(colour.blue()) });
        return fixtures::encodeJpeg(jpeg, { .quality = 100 });
    }

    std::vector<std::uint8_t> apngOf(QSize size, QColor colour)
    {
        fixtures::ApngPicture apng;
        apng.width = size.width();
        apng.height = size.height();
        apng.plays = 2;
        // Each channel is reflected for the second frame: (200, 10, 0) becomes (55, 245, 255).
        const QColor inverse(255 - colour.red(), 255 - colour.green(), 255 - colour.blue());
        for (const QColor& shown : { colour, inverse }) {
            fixtures::ApngFrame frame;
            frame.width = size.width();
            frame.height = size.height();
            frame.rgba = rgbaOf(size, shown);
            apng.frames.push_back(frame);
        }
        return fixtures::EncodeApng(apng);
    }

} // namespace

void writeOneColourPicture(const QString& path, QSize size, QColor colour)
{
    std::vector<std::uint8_t> bytes;
    // A name ending in ".apng" does not match this test, because the character before "png" is "a"
    // and not a dot. It therefore reaches the animated branch.
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        bytes = pngOf(size, colour);
    else if (path.endsWith(QLatin1String(".apng"), Qt::CaseInsensitive))
        bytes = apngOf(size, colour);
    else if (path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
        bytes = jpegOf(size, colour);
    else if (path.endsWith(QLatin1String(".webp"), Qt::CaseInsensitive))
        bytes = fixtures::EncodeWebp(size.width(), size.height(), rgbaOf(size, colour), true);
    else
        throw std::invalid_argument("no picture format for " + path.toStdString());
    // This line is reached only when a format matched, since an unknown suffix has already thrown.
    fixtures::writeFixtureBytes(path.toStdString(), bytes);
}

} // namespace brindlecast::testsupport
