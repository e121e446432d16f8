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

// One piece of a longer deflate stream at level 9, without zlib's header and trailer: `data`
// compressed as if `dictionary` (at most the kDeflateWindow bytes before it) had just gone
// through the same compressor, ended on a byte boundary so that the next piece can follow, or,
// when `last`, with the stream's final block. Any thread may run it; each keeps its own
// compressor.
std::vector<U8> DeflateChunk(std::span<const U8> dictionary, std::span<const U8> data, bool last);

} // namespace brindlecast
