#pragma once

#include <zlib.h>

namespace brindlecast
{

// Window sizes for DeflateState: a zlib stream (header and Adler-32 trailer), or bare deflate
// data whose framing the caller writes.
constexpr int kZlibFormat = 15;
constexpr int kRawDeflate = -15;
// zlib's own memory level, the one compress2 uses.
constexpr int kDefaultMemoryLevel = 8;

// One zlib deflate stream, kept from one use to the next. A stream holds a quarter of a
// megabyte or more; allocating, zeroing and releasing that for every bitmap
// or piece of a movie showed up as page faults and heap trimming when many small ones are
// written.
class DeflateState
{
public:
    DeflateState(int level, int memoryLevel, int windowBits);
    ~DeflateState();
    DeflateState(const DeflateState&) = delete;
    DeflateState& operator=(const DeflateState&) = delete;

    // The stream, reset to begin a new zlib stream (with the level and strategy it had).
    z_stream& Restart();

private:
    z_stream stream {};
};

} // namespace brindlecast
