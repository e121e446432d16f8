#pragma once

#include "swfwrite/SwfTypes.h"

#include <cstddef>
#include <span>
#include <vector>

namespace brindlecast
{

// How far back a deflate match may reach: the most of what came before a piece of a stream
// that its compressor needs to see.
constexpr std::size_t kDeflateWindow = std::size_t { 32 } << 10;

// How a movie's stream is compressed, chosen by measuring the benchmark movies against the
// level 9 once used, whose match search found next to nothing in bitmap data already deflated.
// The tags' own bytes and JPEG data go through level 1, which makes the movies 0.2 to 0.7 %
// smaller than level 9 in fewer instructions; memory level 9 gives blocks twice as long, whose
// code tables cost less. Deflated bitmap data of `huffmanOnlyFrom` bytes or more gets Huffman
// codes only: 43 % fewer instructions for the whole stream than level 9, at most 0.14 % larger.
// Smaller deflated data stays with the rest, since each change of setting ends a block and the
// next one's code tables take a hundred bytes or so.
struct MovieStreamSetting {
    int level;
    int memoryLevel;
    std::size_t huffmanOnlyFrom;
};
constexpr MovieStreamSetting kMovieStreamSetting { 1, 9, std::size_t { 16 } << 10 };

// A stretch of a piece's data that gets Huffman codes only: where it starts in the data, and
// its length.
struct HuffmanStretch {
    std::size_t offset;
    std::size_t length;
};

// One piece of a longer deflate stream with kMovieStreamSetting, without zlib's header and
// trailer: `data` compressed as if `dictionary` (at most the kDeflateWindow bytes before it) had
// just gone through the same compressor, ended on a byte boundary so that the next piece can
// follow, or, when `last`, with the stream's final block. The stretches (in order, not
// overlapping) get Huffman codes only. Any thread may run it; each keeps its own compressor.
std::vector<U8> DeflateChunk(std::span<const U8> dictionary, std::span<const U8> data,
    std::span<const HuffmanStretch> huffmanOnly, bool last);

} // namespace brindlecast
