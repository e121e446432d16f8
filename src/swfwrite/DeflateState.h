#pragma once

#include <zlib.h>

namespace brindlecast
{

// Window sizes for DeflateState: a zlib stream (header and Adler-32 trailer), or bare deflate
// data whose framing the caller writes.
constexpr int kZlibFormat = 15;
constexpr int kRawDeflate = -15;

// One zlib deflate stream at a fixed level, kept from one use to the next. A level-9 stream
// holds about a quarter of a megabyte; allocating, zeroing and releasing that for every bitmap
// or piece of a movie showed up as page faults and heap trimming when many small ones are
// written.
class DeflateState
{
public:
    DeflateState(int level, int windowBits);
    ~DeflateState();
    DeflateState(const DeflateState&) = delete;
    DeflateState& operator=(const DeflateState&) = delete;

    // The stream, reset to begin a new zlib stream at the same level.
    z_stream& Restart();

private:
    z_stream stream {};
};

} // namespace brindlecast
