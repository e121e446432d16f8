#pragma once

#include "base/Result.h"
#include "imaging/FrameDelay.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace brindlecast::imaging
{

// How one frame of an animated PNG is drawn: its rectangle on the canvas, its time, and what
// becomes of it.
struct PngFrameControl {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    FrameDelay delay {};
    enum class Dispose { None, Background, Previous } dispose = Dispose::None;
    enum class Blend { Source, Over } blend = Blend::Source;
};

// What a PNG file holds, from its chunks alone: the header fields, the chunks every frame
// shares, and the animation control.
struct PngLayout {
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colorType = 0; // 0 grey, 2 colour, 3 palette, 4 grey + alpha, 6 colour + alpha
    bool interlaced = false;
    std::span<const std::uint8_t> header; // the IHDR chunk's data
    std::span<const std::uint8_t> palette; // PLTE data, empty when absent
    std::span<const std::uint8_t> transparency; // tRNS data, empty when absent
    bool hasTransparencyChunk = false;
    bool hasGamma = false;
    bool hasIccProfile = false;
    bool animated = false; // an acTL before the image data
    int frameCount = 1;
    int loopCount = 0; // 0 plays for ever
    bool framesLeaveCanvasBare = false; // some frame disposes to background or covers part
};

// A frame's control and the part of the file from its first image data chunk (IDAT, or fdAT
// in an animation) to its last; returns false to stop the walk.
using PngFrameSink
    = std::function<bool(const PngFrameControl&, std::span<const std::uint8_t> dataChunks)>;

// Walks every chunk of the file, checking signature, lengths, CRCs, the end chunk, the image
// size limits and, in an animation, the sequence numbers, the frame count and that every frame
// lies on the canvas; `name` stands for the file in error texts. Each frame is handed to `sink`
// when one is given, once it is whole (a still picture is one frame of the whole canvas).
Result<PngLayout> ReadPngLayout(
    std::span<const std::uint8_t> bytes, const std::string& name, const PngFrameSink& sink = {});

// Calls `visit` with the type and data of each chunk in `chunks` (whole chunks, CRCs checked).
void ForEachPngChunk(std::span<const std::uint8_t> chunks,
    const std::function<void(std::uint32_t type, std::span<const std::uint8_t> data)>& visit);

// A chunk type as a number, big-endian: PngChunkType("IDAT").
constexpr std::uint32_t PngChunkType(const char (&name)[5])
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(name[0])) << 24
        | static_cast<std::uint32_t>(static_cast<unsigned char>(name[1])) << 16
        | static_cast<std::uint32_t>(static_cast<unsigned char>(name[2])) << 8
        | static_cast<std::uint32_t>(static_cast<unsigned char>(name[3]));
}

std::uint32_t ReadBigEndian32(std::span<const std::uint8_t> bytes, std::size_t at);

} // namespace brindlecast::imaging
