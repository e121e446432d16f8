#pragma once

#include "base/Result.h"
#include "imaging/GifFrame.h"
#include "imaging/GifScreen.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brindlecast::imaging
{

// A frame whose raster is left to be decoded later, on any thread: the frame without its raster
// and a GIF file of that frame alone (the file's header, screen and global colour table, then
// the frame's descriptor, colour table and image data as stored).
struct GifEncodedFrame {
    GifFrame frame;
    std::vector<std::uint8_t> file;
    int number = 0; // from 1, for error texts
};

// Reads a GIF file one frame at a time, so that a long animation is never held whole in
// memory: each call to next() decodes one frame and hands it over.
//
// Opening reads only the header, the logical screen and the global colour table, which makes
// open() + screen() the cheap way to learn a GIF's size. Frames are checked against the image
// size limits before their raster is allocated. After an error every later call reports it
// again.
class GifFrameReader
{
public:
    static Result<GifFrameReader> open(const std::filesystem::path& path);
    // `bytes` must outlive the reader; `name` stands for the file in error texts.
    static Result<GifFrameReader> openBytes(
        std::span<const std::uint8_t> bytes, const std::string& name = "GIF data");

    GifFrameReader(GifFrameReader&&) noexcept;
    GifFrameReader& operator=(GifFrameReader&&) noexcept;
    ~GifFrameReader();

    const GifScreen& screen() const;
    // The file's path, or the name given for bytes, as error texts name it.
    const std::string& name() const;

    // The next frame with its raster, or nothing after the last frame.
    Result<std::optional<GifFrame>> next();
    // The next frame without decoding its raster (left empty): its image data is only stepped
    // over block by block, which costs next to nothing beside decoding.
    Result<std::optional<GifFrame>> nextWithoutRaster();
    // The next frame with its image data copied rather than decoded (see decodeRaster). A frame
    // whose data stops short is decoded as far as it goes here, so that it fails as next()
    // would.
    Result<std::optional<GifEncodedFrame>> nextEncoded();
    // The raster of a frame read by nextEncoded (its file and number), or the error next() would
    // have given for it; `name` stands for the file in error texts. Any thread may run it.
    static Result<std::vector<std::uint8_t>> decodeRaster(
        std::span<const std::uint8_t> file, int number, const std::string& name);
    // Whether another frame follows, reading ahead only up to its descriptor (no decoding).
    Result<bool> hasNext();
    // How many frames next() has handed over.
    int framesRead() const;
    // How far reading has come, in bytes of size() (the file's size when it was opened).
    std::uintmax_t bytesRead() const;
    std::uintmax_t size() const;

private:
    struct State;
    explicit GifFrameReader(std::unique_ptr<State> state);
    static Result<GifFrameReader> start(std::unique_ptr<State> state);
    // Decodes the raster, or steps over its data, copying it to `imageData` when given.
    Result<std::optional<GifFrame>> nextFrame(
        bool decode, std::vector<std::uint8_t>* imageData = nullptr);
    Result<void> copyRaster(std::vector<std::uint8_t>& file);

    std::unique_ptr<State> state_;
};

} // namespace brindlecast::imaging
