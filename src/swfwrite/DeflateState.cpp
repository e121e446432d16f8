#include "swfwrite/DeflateState.h"

#include "swfwrite/WriterCheck.h"

#include <new>

namespace brindlecast
{

DeflateState::DeflateState(int level, int memoryLevel, int windowBits)
{
    const int ret
        = deflateInit2(&stream, level, Z_DEFLATED, windowBits, memoryLevel, Z_DEFAULT_STRATEGY);
    // Memory can run out at any time; the other results are misuse.
    if (ret == Z_MEM_ERROR)
        throw std::bad_alloc();
    WRITER_CHECK(ret == Z_OK, "deflateInit2(level) == Z_OK");
}

DeflateState::~DeflateState()
{
    deflateEnd(&stream);
}

z_stream& DeflateState::Restart()
{
    const int ret = deflateReset(&stream);
    WRITER_CHECK(ret == Z_OK, "deflateReset == Z_OK");
    return stream;
}

} // namespace brindlecast
