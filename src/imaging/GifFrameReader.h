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

namespace brindlecast::imaging
{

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
    Result<std::optional<GifFrame>> nextFrame(bool decode);

    std::unique_ptr<State> state_;
};

} // namespace brindlecast::imaging
