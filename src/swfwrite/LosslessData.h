#pragma once

#include "swfwrite/SwfTypes.h"

#include <future>
#include <vector>

namespace brindlecast
{

class CompressionPool;

// The level at which lossless bitmaps are deflated: of the levels of the whole-buffer
// compressor, the fastest whose movies of the benchmark corpus are no larger than zlib's
// default level made them.
constexpr int kLosslessDeflateLevel = 6;

// The zlib stream of a lossless bitmap (it inflates to the same bytes whatever the deflate
// implementation): its colour table (4 bytes an entry with alpha, else 3)
// followed by its pixels ((width x height x 2^format + 7) / 8 bytes). Reads its inputs only
// while it runs and touches no shared state, so any thread may run it.
std::vector<U8> CompressLosslessData(U8 format, U16 width, U16 height, U32 colorTableSize,
    const void* colorTable, const void* pixels, U8 withAlpha);

// The same bytes, made by the pool. Table and pixels are copied into one input that the job
// owns, so the caller's buffers may go as soon as this returns; waits while the pool is full.
// An input larger than the pool's byte budget is compressed on the calling thread instead, after
// the pool's other jobs, and the future is ready at once.
std::future<std::vector<U8>> CompressLosslessDataLater(CompressionPool& pool, U8 format, U16 width,
    U16 height, U32 colorTableSize, const void* colorTable, const void* pixels, U8 withAlpha);

} // namespace brindlecast
