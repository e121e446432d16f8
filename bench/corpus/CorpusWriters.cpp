/*
 * Encodes and stores the corpus files. GIFs are written frame by frame through GifFixtureWriter.
 * JPEGs go through encodeJpeg and writeJpegFile. Animated PNGs, animated WebPs and still PNGs are
 * built as whole byte buffers in memory and written by WriteEncoded. Every function returns an
 * empty string on success or a message starting with the path, and the PNG and WebP paths turn
 * encoder exceptions into such messages.
 */
#include "CorpusWriters.h"

#include "GifFixtureWriter.h"
#include "JpegFixture.h"
#include "WebpFixture.h"

#include <exception>
#include <fstream>

namespace brindlecast::bench
{

namespace
{

    std::string WriteEncoded(const std::string& path, const std::vector<std::uint8_t>& bytes)
    {
        // trunc replaces any earlier file of the same name. An open that fails leaves the stream
        // failed, so the flush check below catches it too.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
        return out.flush() ? std::string {} : path + ": cannot write";
    }

} // namespace

std::string WriteAnimation(const AnimationFile& file, const FramePainter& paint)
{
    fixtures::GifFixtureWriter writer(file.path);
    // begin must come before any frame and close after the last. Any failure returns at once
    // without reaching close.
    if (std::string failure = writer.begin(file.width, file.height, *file.palette);
        !failure.empty())
        return failure;
    // One raster is reused for all frames; the painter sizes it to each frame's area.
    std::vector<std::uint8_t> raster;
    for (int frame = 0; frame < file.frames; ++frame) {
        const FrameArea area = paint(frame, raster);
        fixtures::GifFixtureImage image;
        image.left = area.left;
        image.top = area.top;
        image.width = area.width;
        image.height = area.height;
        image.raster = raster;
        image.graphicControl = true;
        if (file.transparentIndex)
            image.transparentIndex = *file.transparentIndex;
        image.delay = 10;
        // The frame is shown with a delay of 10 in the writer's units.
        image.disposal = 1; // leave the frame in place: later sub-rectangles draw over it
        if (std::string failure = writer.addFrame(image); !failure.empty())
            return failure;
    }
    return writer.close();
}

std::string WritePhoto(const std::string& path, int width, int height, int components,
    std::vector<std::uint8_t> pixels, bool progressive)
{
    // One component is encoded as greyscale; any other count is passed as RGB. The quality is 85.
    const std::vector<std::uint8_t> bytes = fixtures::encodeJpeg(
        { width, height, components == 1 ? fixtures::JpegColor::Grey : fixtures::JpegColor::Rgb,
            std::move(pixels) },
        { 85, progressive });
    // An empty result is the only sign of an encoding failure here.
    if (bytes.empty())
        return path + ": cannot encode JPEG";
    return fixtures::writeJpegFile(path, bytes);
}

std::string WritePngAnimation(const RgbaAnimationFile& file, const RgbaFramePainter& paint)
{
    fixtures::ApngPicture picture;
    picture.width = file.width;
    picture.height = file.height;
    // Unlike the GIF path, every frame is held in memory before EncodeApng runs.
    for (int frame = 0; frame < file.frames; ++frame) {
        fixtures::ApngFrame& out = picture.frames.emplace_back();
        out.width = file.width;
        out.height = file.height;
        // The delay is the fraction delayMs/1000 seconds, so 100 gives 100/1000 = 0.1 s. The cast
        // to uint16 wraps values above 65535.
        out.delayNumerator = static_cast<std::uint16_t>(file.delayMs);
        out.delayDenominator = 1000;
        paint(frame, out.rgba);
    }
    try {
        return WriteEncoded(file.path, fixtures::EncodeApng(picture));
    } catch (const std::exception& failure) {
        return file.path + ": " + failure.what();
    }
}

std::string WriteWebpAnimation(
    const RgbaAnimationFile& file, bool lossless, const RgbaFramePainter& paint)
{
    try {
        // Frames are added in order, and finish returns the whole encoded file.
        fixtures::WebpAnimationEncoder encoder(file.width, file.height, lossless);
        std::vector<std::uint8_t> rgba;
        for (int frame = 0; frame < file.frames; ++frame) {
            paint(frame, rgba);
            encoder.addFrame(rgba, file.delayMs);
        }
        return WriteEncoded(file.path, encoder.finish());
    } catch (const std::exception& failure) {
        return file.path + ": " + failure.what();
    }
}

std::string WritePng(const std::string& path, const fixtures::PngSamples& picture)
{
    try {
        return WriteEncoded(path, fixtures::EncodePng(picture));
    } catch (const std::exception& failure) {
        return path + ": " + failure.what();
    }
}

} // namespace brindlecast::bench
