#pragma once

#include "swfwrite/SwfTypes.h"

#include <cstddef>

namespace brindlecast
{

// Where a finished movie's bytes go: a file, or a compressor in front of one. Write reports
// false once any write has failed; later writes then do nothing.
class ByteSink
{
public:
    virtual ~ByteSink() = default;
    [[nodiscard]] virtual bool Write(const U8* data, std::size_t length) = 0;
    // Deflate output (a lossless bitmap's zlib data), which a sink that compresses need not
    // search for repeats: it seldom has any.
    [[nodiscard]] virtual bool WriteDeflated(const U8* data, std::size_t length)
    {
        return Write(data, length);
    }
};

} // namespace brindlecast
