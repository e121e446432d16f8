/*
 * Collects what a stream writes into memory so tests can compare it with expected bytes, and
 * inflates zlib data for tests of compressed output. Contents gives each call its own sink.
 * CheckVectors gives each vector a fresh SwfStream, so nothing from an earlier vector carries
 * over.
 */
#include "ByteVectors.h"

#include "swfwrite/ByteSink.h"
#include "swfwrite/SwfStream.h"

#include <zlib.h>

using namespace brindlecast;

namespace swfwritetest
{

namespace
{

    class MemorySink : public ByteSink
    {
    public:
        bool Write(const U8* data, std::size_t length) override
        {
            bytes.insert(bytes.end(), data, data + length);
            return true;
        }
        Bytes bytes;
    };

} // namespace

Bytes Contents(SwfStream& stream)
{
    MemorySink sink;
    // A failed WriteOut is recorded as a test failure, but the bytes gathered so far are still
    // returned.
    EXPECT_TRUE(stream.WriteOut(sink));
    return sink.bytes;
}

void CheckVectors(const std::vector<Vector>& vectors)
{
    for (const Vector& vector : vectors) {
        SCOPED_TRACE(vector.name);
        SwfStream stream;
        vector.write(stream);
        EXPECT_TRUE(sameBytes(Contents(stream), vector.want));
    }
}

Bytes Inflate(const U8* data, std::size_t length)
{
    z_stream zs {};
    EXPECT_EQ(inflateInit(&zs), Z_OK);
    zs.next_in = const_cast<U8*>(data);
    zs.avail_in = static_cast<uInt>(length);
    Bytes out;
    U8 chunk[16384];
    int result = Z_OK;
    // Inflates chunk by chunk until inflate returns anything but Z_OK; each pass keeps only the
    // part of the chunk that inflate filled.
    while (result == Z_OK) {
        zs.next_out = chunk;
        zs.avail_out = sizeof chunk;
        result = inflate(&zs, Z_NO_FLUSH);
        out.insert(out.end(), chunk, chunk + (sizeof chunk - zs.avail_out));
    }
    EXPECT_EQ(result, Z_STREAM_END) << "zlib stream is malformed or truncated";
    EXPECT_EQ(zs.avail_in, 0u) << "bytes after the end of the zlib stream";
    inflateEnd(&zs);
    return out;
}

} // namespace swfwritetest
