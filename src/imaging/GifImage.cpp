/*
 * Loads a whole GIF into memory by opening a GifFrameReader on a file or on bytes and calling
 * next() until it gives no frame, appending each frame to the image. Before a frame is kept, its
 * raster size goes through a HeldGifFramesTally, so loading stops with an error once the held
 * frames pass the totals. Reader errors are passed on unchanged.
 */
#include "imaging/GifImage.h"

#include "imaging/GifFrameReader.h"

namespace brindlecast::imaging
{

namespace
{

    Result<GifImage> readAll(Result<GifFrameReader> opened)
    {
        if (!opened)
            return opened.error();
        GifFrameReader& reader = opened.value();
        GifImage image;
        image.screen = reader.screen();
        HeldGifFramesTally tally;
        while (true) {
            auto frame = reader.next();
            if (!frame)
                return frame.error();
            if (!frame.value())
                return image;
            // The raster holds one colour index per pixel, so its size is the pixel count.
            if (auto held = tally.add(reader.name(), frame.value()->raster.size()); !held)
                return held.error();
            image.frames.push_back(std::move(*frame.value()));
        }
    }

} // namespace

Result<void> HeldGifFramesTally::add(const std::string& name, std::size_t pixels)
{
    // The pixels are added before the check, so the frame that crosses the total is itself
    // refused. The frame count is checked next: with a limit of 65536, the 65537th call fails.
    pixels_ += static_cast<std::int64_t>(pixels);
    if (pixels_ > kMaxHeldGifPixels)
        return Error { ErrorCode::ImageRefused,
            name + ": the frames hold more than " + std::to_string(kMaxHeldGifPixels)
                + " pixels in all" };
    if (++frames_ > static_cast<std::size_t>(kMaxHeldGifFrames))
        return Error { ErrorCode::ImageRefused,
            name + ": more than " + std::to_string(kMaxHeldGifFrames) + " frames" };
    return {};
}

Result<GifImage> GifImage::load(const std::filesystem::path& path)
{
    return readAll(GifFrameReader::open(path));
}

Result<GifImage> GifImage::loadBytes(std::span<const std::uint8_t> bytes, const std::string& name)
{
    return readAll(GifFrameReader::openBytes(bytes, name));
}

} // namespace brindlecast::imaging
