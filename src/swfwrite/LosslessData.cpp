/*
 * Builds the zlib stream of a lossless bitmap from its colour table and pixels. Input works out
 * the two byte lengths and checks the pointers. CompressLosslessData deflates both on the calling
 * thread. CompressLosslessDataLater copies them into one buffer for a pool job, or compresses on
 * the caller's thread when the input exceeds the pool's budget or the pool has no threads.
 */
#include "swfwrite/LosslessData.h"

#include "swfwrite/CompressionPool.h"
#include "swfwrite/WholeBufferDeflater.h"
#include "swfwrite/WriterCheck.h"

#include <span>

namespace brindlecast
{
namespace
{

    struct LosslessInput {
        std::span<const U8> table;
        std::span<const U8> pixels;
    };

    LosslessInput Input(U8 format, U16 width, U16 height, U32 colorTableSize,
        const void* colorTable, const void* pixels, U8 withAlpha)
    {
        // 2^format bits per pixel: 8, 16 or 32 at most.
        WRITER_CHECK(format <= 5, "format <= 5");
        const std::size_t tableBytes = std::size_t { withAlpha ? 4u : 3u } * colorTableSize;
        // The bits are rounded up to whole bytes: 3 by 2 pixels at format 3 (8 bits) take 48 bits,
        // which is 6 bytes; at format 0 they take 6 bits, so (6 + 7) / 8 = 1 byte.
        const std::size_t pixelBytes
            = (std::size_t { width } * height * (std::size_t { 1 } << format) + 7) / 8;
        // A null pointer is accepted only when its length is zero.
        WRITER_CHECK(tableBytes == 0 || colorTable != nullptr, "tableBytes == 0 || colorTable");
        WRITER_CHECK(pixelBytes == 0 || pixels != nullptr, "pixelBytes == 0 || pixels");
        return { { static_cast<const U8*>(colorTable), tableBytes },
            { static_cast<const U8*>(pixels), pixelBytes } };
    }

    // Each thread keeps one compressor for all the bitmaps it compresses.
    WholeBufferDeflater& ThreadDeflater()
    {
        // The deflater is made on the thread's first bitmap and used again by every later one.
        thread_local WholeBufferDeflater deflater(kLosslessDeflateLevel);
        return deflater;
    }

} // namespace

std::vector<U8> CompressLosslessData(U8 format, U16 width, U16 height, U32 colorTableSize,
    const void* colorTable, const void* pixels, U8 withAlpha)
{
    const LosslessInput input
        = Input(format, width, height, colorTableSize, colorTable, pixels, withAlpha);
    return ThreadDeflater().Compress({ input.table, input.pixels });
}

std::future<std::vector<U8>> CompressLosslessDataLater(CompressionPool& pool, U8 format, U16 width,
    U16 height, U32 colorTableSize, const void* colorTable, const void* pixels, U8 withAlpha)
{
    const LosslessInput input
        = Input(format, width, height, colorTableSize, colorTable, pixels, withAlpha);
    const std::size_t inputBytes = input.table.size() + input.pixels.size();
    // The ready future keeps the result the same type as the pooled path.
    if (inputBytes > pool.ByteBudget() || pool.Threads() == 0) {
        // Too large to share the budget: compressed here from the caller's buffers, once the
        // pool has finished the others, so it takes no more memory than without threads.
        pool.WaitUntilIdle();
        std::promise<std::vector<U8>> done;
        done.set_value(ThreadDeflater().Compress({ input.table, input.pixels }));
        return done.get_future();
    }
    // The job owns one buffer holding the table followed by the pixels, so it compresses a single
    // span.
    return pool.Submit(inputBytes, [&input, inputBytes]() -> CompressionPool::Job {
        std::vector<U8> work;
        work.reserve(inputBytes);
        work.insert(work.end(), input.table.begin(), input.table.end());
        work.insert(work.end(), input.pixels.begin(), input.pixels.end());
        return [work = std::move(work)] { return ThreadDeflater().Compress({ std::span(work) }); };
    });
}

} // namespace brindlecast
