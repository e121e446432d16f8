#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace brindlecast::reliability
{

// Movies of a few hundred bytes that ask a player for unbounded work or memory, written as
// "CWS" files byte by byte (the project's writer never makes them). Stages are 100 x 100 pixels.
namespace hostile
{

    using Bytes = std::vector<std::uint8_t>;

    // Diamonds: the edges go round one diamond again and again, every edge crossing the same
    // rows; zigzag: they go right, up and down in turn, every point a new one.
    enum class Path { Diamonds, Zigzag };

    // DefineShape `id` (2000 x 2000 twips by its header): one red fill, or a black line of
    // `lineWidth` twips when it is not 0, along `edges` straight edges of `delta` twips a side.
    Bytes shape(std::uint16_t id, std::uint32_t edges, int delta = 20, std::uint16_t lineWidth = 0,
        Path path = Path::Diamonds);
    // DefineButton2 `id` whose up state shows `child` `records` times.
    Bytes button(std::uint16_t id, std::uint16_t child, int records);
    Bytes place(std::uint16_t id, std::uint16_t depth);
    Bytes showFrame();
    // A tag of a code no player knows, with an empty body.
    Bytes unknownTag();

    // The tags (and the end tag) after a header of `frames` frames, compressed.
    Bytes movie(const std::vector<Bytes>& tags, std::uint16_t frames = 1);

    // Writes the bytes, returns the path as text.
    std::string write(const std::filesystem::path& path, const Bytes& bytes);

} // namespace hostile
} // namespace brindlecast::reliability
