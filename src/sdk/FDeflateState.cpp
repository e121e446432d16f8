#include "sdk/FDeflateState.h"

#include "sdk/FCheck.h"

#include <new>

namespace brindlecast
{

FDeflateState::FDeflateState(int level, int memoryLevel, int windowBits)
{
    const int ret
        = deflateInit2(&stream, level, Z_DEFLATED, windowBits, memoryLevel, Z_DEFAULT_STRATEGY);
    // Memory can run out at any time; the other results are misuse.
    if (ret == Z_MEM_ERROR)
        throw std::bad_alloc();
    F_CHECK(ret == Z_OK, "deflateInit2(level) == Z_OK");
}

FDeflateState::~FDeflateState()
{
    deflateEnd(&stream);
}

z_stream& FDeflateState::Restart()
{
    const int ret = deflateReset(&stream);
    F_CHECK(ret == Z_OK, "deflateReset == Z_OK");
    return stream;
}

} // namespace brindlecast
