/*
 * Builds what a rendered movie frame should look like and measures how far the renderer's image is
 * from it. sourcePictures decodes a source file into pictures, pictureOnStage lays one picture at
 * the stage's top-left corner over a background colour, imageDifference compares two images within
 * a per-channel tolerance, and renderFrame reads a movie file and draws one frame. A check usually
 * takes a picture through pictureOnStage, sized to renderFrame's image, then compares the two with
 * imageDifference.
 */
#include "PlayerTestSupport.h"

#include "imaging/GifImage.h"
#include "imaging/GifRendering.h"
#include "imaging/JpegImage.h"
#include "swfread/SwfMovie.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace brindlecast;

std::vector<imaging::RgbaImage> sourcePictures(const std::string& imagePath)
{
    std::vector<imaging::RgbaImage> pictures;
    // Only the ".gif" ending picks the GIF reader, and each of its frames is rendered alone
    // through the global colour map; every other path goes to the JPEG reader.
    if (imagePath.ends_with(".gif")) {
        auto gif = imaging::GifImage::load(imagePath);
        EXPECT_TRUE(gif.ok()) << imagePath;
        // On a failed load the EXPECT has already failed the test, and the empty vector is
        // returned instead of reading a missing value.
        if (gif)
            for (const auto& frame : gif.value().frames)
                pictures.push_back(
                    imaging::renderGifFrame(frame, gif.value().screen.globalColorMap));
    } else {
        auto jpeg = imaging::JpegImage::load(imagePath);
        EXPECT_TRUE(jpeg.ok()) << imagePath;
        if (jpeg)
            pictures.push_back(jpeg.value().decode().value().image);
    }
    return pictures;
}

QImage pictureOnStage(const imaging::RgbaImage& picture, QSize stage, const QColor& background)
{
    QImage expected(stage, QImage::Format_RGB32);
    expected.fill(background);
    // Bounded by the smaller of stage and picture, so a larger picture is cropped and a smaller
    // one leaves the rest of the stage as background.
    for (int y = 0; y < std::min(stage.height(), picture.height); ++y)
        for (int x = 0; x < std::min(stage.width(), picture.width); ++x) {
            const uint8_t* pixel = &picture.pixels[size_t(y * picture.width + x) * 4];
            // Stored multiplied by alpha and rounded, then drawn over the background.
            const int alpha = pixel[3];
            const auto over = [alpha](int colour, int background) {
                // Each term is rounded on its own. For example, alpha 128, colour 250 and
                // background 48 give 125 + 24 = 149. Alpha 255 yields the colour exactly and alpha
                // 0 the background exactly.
                return (colour * alpha + 127) / 255 + (background * (255 - alpha) + 127) / 255;
            };
            expected.setPixel(x, y,
                qRgb(over(pixel[0], background.red()), over(pixel[1], background.green()),
                    over(pixel[2], background.blue())));
        }
    return expected;
}

std::string imageDifference(const QImage& got, const QImage& want, int tolerance)
{
    // Sizes are checked first so the pixel loop can read both images at the same coordinates.
    if (got.size() != want.size())
        return "the image is " + std::to_string(got.width()) + " x " + std::to_string(got.height())
            + ", expected " + std::to_string(want.width()) + " x " + std::to_string(want.height());
    const auto show = [](int x, int y, QRgb g, QRgb w) {
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ") is "
            + QColor(g).name().toStdString() + " instead of " + QColor(w).name().toStdString();
    };
    int differing = 0;
    int worst = 0;
    std::string first;
    std::string worstSpot;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            const QRgb g = got.pixel(x, y);
            const QRgb w = want.pixel(x, y);
            // The largest of the three channel differences, with alpha ignored: got (100, 50, 20)
            // against want (95, 60, 20) gives 10, which passes a tolerance of 10 but not 0.
            const int diff = std::max({ std::abs(qRed(g) - qRed(w)),
                std::abs(qGreen(g) - qGreen(w)), std::abs(qBlue(g) - qBlue(w)) });
            if (diff <= tolerance)
                continue;
            // The worst spot is replaced only on a strictly larger difference, so among ties the
            // earliest in row order is reported.
            if (differing++ == 0)
                first = show(x, y, g, w);
            if (diff > worst) {
                worst = diff;
                worstSpot = show(x, y, g, w);
            }
        }
    if (differing == 0)
        return "";
    return std::to_string(differing) + " pixels differ by more than " + std::to_string(tolerance)
        + "; first " + first + ", worst " + worstSpot;
}

player::RenderedFrame renderFrame(const std::string& moviePath, size_t index)
{
    auto movie = swfread::readSwfFile(moviePath);
    EXPECT_TRUE(movie.ok()) << movie.error().detail;
    // An unreadable movie yields a default RenderedFrame after the failed EXPECT.
    if (!movie)
        return {};
    player::MovieRenderer renderer(std::move(movie).value());
    return renderer.render(index);
}
