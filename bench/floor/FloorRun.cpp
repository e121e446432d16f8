/*
 * Measures the floor of a conversion. AddGif decodes a whole GIF with giflib under the decode
 * clock. Then, under the compress clock, it builds for each frame a 1024-byte RGBA palette
 * followed by the index raster, with rows padded to a multiple of four, and appends the compress2
 * output to concatenation_. AddJpeg appends raw file bytes, and AddPicture appends compressed RGBA
 * canvases from VisitPictureFrames. Finish deflates concatenation_ at level 9 and only counts the
 * output bytes, so every Add call must come before it.
 */
#include "FloorRun.h"

#include "imaging/PictureFrames.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <gif_lib.h>
#include <memory>
#include <optional>
#include <zlib.h>

namespace
{

// 256 palette entries of four bytes (R, G, B, A) each.
constexpr std::size_t kPaletteBytes = 256 * 4;
// The chunk size for both JPEG reads and the deflate input and output.
constexpr std::size_t kChunkBytes = 32000;

struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        // The close error code is ignored. unique_ptr never calls the deleter for a null handle.
        DGifCloseFile(gif, &error);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// 256 RGBA entries from the frame's own colour table, else the global one; the transparent
// index, if any, becomes fully transparent.
void WritePalette(const GifFileType& gif, int frameIndex, unsigned char* out)
{
    // Zeroing first means entries past the colour map's count, or every entry when there is no
    // map, stay transparent black.
    std::memset(out, 0, kPaletteBytes);
    const SavedImage& frame = gif.SavedImages[frameIndex];
    const ColorMapObject* map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif.SColorMap;
    const int entries = map ? std::min(map->ColorCount, 256) : 0;
    for (int i = 0; i < entries; ++i) {
        const GifColorType& colour = map->Colors[i];
        unsigned char* entry = out + 4 * i;
        entry[0] = colour.Red;
        entry[1] = colour.Green;
        entry[2] = colour.Blue;
        entry[3] = 255;
    }
    GraphicsControlBlock control {};
    // The graphics control block is looked up for each frame. The const_cast is needed because
    // giflib takes a non-const handle.
    if (DGifSavedExtensionToGCB(const_cast<GifFileType*>(&gif), frameIndex, &control) == GIF_OK
        && control.TransparentColor >= 0 && control.TransparentColor < 256)
        std::memset(out + 4 * control.TransparentColor, 0, 4);
}

} // namespace

std::string FloorRun::AddGif(const std::string& path)
{
    GifHandle gif;
    {
        // The inner scope limits this lap to opening and slurping the file; the frame loop below
        // runs under the compress lap.
        StepClock::Lap lap(decode_);
        int error = 0;
        gif.reset(DGifOpenFileName(path.c_str(), &error));
        if (!gif)
            return path + ": cannot open GIF: " + GifErrorString(error);
        if (DGifSlurp(gif.get()) != GIF_OK)
            return path + ": cannot decode GIF: " + GifErrorString(gif->Error);
    }
    StepClock::Lap lap(compress_);
    std::vector<unsigned char> work;
    for (int i = 0; i < gif->ImageCount; ++i) {
        const GifImageDesc& desc = gif->SavedImages[i].ImageDesc;
        const unsigned char* raster = gif->SavedImages[i].RasterBits;
        if (!raster || desc.Width <= 0 || desc.Height <= 0)
            return path + ": frame " + std::to_string(i + 1) + " has no pixels";
        const auto width = static_cast<std::size_t>(desc.Width);
        const auto height = static_cast<std::size_t>(desc.Height);
        // Rows are padded to a multiple of four bytes, so a width of 317 becomes 320. The padding
        // stays zero because of the assign below.
        const std::size_t paddedWidth = (width + 3) / 4 * 4;
        work.assign(kPaletteBytes + paddedWidth * height, 0);
        WritePalette(*gif, i, work.data());
        for (std::size_t row = 0; row < height; ++row)
            std::memcpy(
                work.data() + kPaletteBytes + row * paddedWidth, raster + row * width, width);
        if (!AppendCompressed(work))
            return path + ": compress2 failed on frame " + std::to_string(i + 1);
        ++frames_;
    }
    return {};
}

bool FloorRun::AppendCompressed(const std::vector<unsigned char>& input)
{
    // Space for compressBound bytes is reserved, compression writes in place, and the vector is
    // then cut to the bytes actually produced. On failure it goes back to `start`, so a failed
    // frame leaves nothing behind.
    const std::size_t start = concatenation_.size();
    uLongf produced = compressBound(input.size());
    concatenation_.resize(start + produced);
    const bool ok = compress2(concatenation_.data() + start, &produced, input.data(), input.size(),
                        Z_DEFAULT_COMPRESSION)
        == Z_OK;
    concatenation_.resize(ok ? start + produced : start);
    return ok;
}

std::string FloorRun::AddJpeg(const std::string& path)
{
    StepClock::Lap lap(decode_);
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return path + ": cannot open JPEG: " + std::strerror(errno);
    // JPEG bytes are embedded as they are: reading them is all the work there is.
    std::array<unsigned char, kChunkBytes> buffer;
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), file.get())) > 0)
        concatenation_.insert(concatenation_.end(), buffer.begin(), buffer.begin() + got);
    // The read loop ends on both end-of-file and error, and ferror tells the two apart.
    if (std::ferror(file.get()))
        return path + ": cannot read JPEG";
    ++jpegs_;
    return {};
}

std::string FloorRun::AddPicture(const std::string& path)
{
    // Every frame is decoded by the project's reader, which alone composes animated PNGs; the
    // decode clock runs between frames, the compress clock over each frame's pixels.
    bool compressed = true;
    // The lap is an optional so that it can be ended and restarted around each frame's
    // compression.
    std::optional<StepClock::Lap> decoding(std::in_place, decode_);
    const auto read = brindlecast::imaging::VisitPictureFrames(
        path, [&](const brindlecast::imaging::RgbaImage& canvas, int) {
            // Decoding time stops before the compress lap starts, so the two clocks never overlap.
            decoding.reset();
            {
                StepClock::Lap lap(compress_);
                compressed = AppendCompressed(canvas.pixels);
            }
            ++frames_;
            decoding.emplace(decode_);
            return compressed;
        });
    // This ends the decode lap that started after the last frame, or after an error.
    decoding.reset();
    if (!read)
        return read.error().detail;
    if (!compressed)
        return path + ": compress2 failed on frame " + std::to_string(frames_);
    return {};
}

std::string FloorRun::Finish()
{
    StepClock::Lap lap(deflate_);
    // The whole of Finish, including setup, is timed by the deflate lap.
    z_stream stream {};
    if (deflateInit(&stream, 9) != Z_OK)
        return "deflateInit failed";
    std::array<unsigned char, kChunkBytes> output;
    std::size_t offset = 0;
    int flush = Z_NO_FLUSH;
    int status = Z_OK;
    do {
        // A new chunk is fed only once the previous input is drained, and an empty chunk switches
        // to Z_FINISH. For example, 70000 bytes go in as 32000, 32000 and 6000, and then 0 starts
        // the finish.
        if (stream.avail_in == 0 && flush == Z_NO_FLUSH) {
            const std::size_t take = std::min(kChunkBytes, concatenation_.size() - offset);
            stream.next_in = concatenation_.data() + offset;
            stream.avail_in = static_cast<uInt>(take);
            offset += take;
            if (take == 0)
                flush = Z_FINISH;
        }
        stream.next_out = output.data();
        stream.avail_out = static_cast<uInt>(output.size());
        status = deflate(&stream, flush);
        // Only the count of output bytes is kept; the output buffer is overwritten on each pass.
        deflatedBytes_ += output.size() - stream.avail_out;
    } while (status == Z_OK || status == Z_BUF_ERROR);
    deflateEnd(&stream);
    return status == Z_STREAM_END ? std::string {} : "deflate failed";
}
