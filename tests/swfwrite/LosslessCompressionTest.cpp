#include "ByteVectors.h"
#include "swfwrite/CompressionPool.h"
#include "swfwrite/DefineBitsLossless2.h"
#include "swfwrite/LosslessData.h"
#include "swfwrite/SwfStream.h"
#include "swfwrite/Tag.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <zlib.h>

using namespace brindlecast;
using namespace swfwritetest;

namespace
{

// Noise with runs, so that the data compresses like a picture: matches and literals both.
Bytes Picture(std::size_t n, std::uint32_t seed)
{
    Bytes bytes(n);
    std::uint32_t state = seed;
    for (std::size_t i = 0; i < n; ++i) {
        state = state * 1664525u + 1013904223u;
        bytes[i] = (state >> 28) < 10 && i > 0 ? bytes[i - 1] : static_cast<U8>(state >> 24);
    }
    return bytes;
}

// The bytes a bitmap's data must inflate to: the table, then the pixels.
Bytes Inflated(const Bytes& compressed, std::size_t expectedSize)
{
    uLongf length = expectedSize;
    Bytes out(std::max<std::size_t>(expectedSize, 1));
    EXPECT_EQ(uncompress(out.data(), &length, compressed.data(), compressed.size()), Z_OK);
    out.resize(length);
    return out;
}

struct LosslessCase {
    const char* name;
    U8 format;
    U16 width;
    U16 height;
    U32 tableEntries;
    U8 withAlpha;
};

const LosslessCase kCases[] = {
    { "4 x 1 with a 2-entry table", 3, 4, 1, 2, 1 },
    { "direct colour, no table", 5, 16, 9, 0, 1 },
    { "table without alpha", 3, 8, 8, 256, 0 },
    { "320 x 240 frame", 3, 320, 240, 256, 1 },
    { "640 x 480 frame, many deflate blocks", 3, 640, 480, 256, 1 },
    // Past the output room the compressor keeps between calls.
    { "2048 x 2048 frame", 3, 2048, 2048, 256, 1 },
    { "empty bitmap", 3, 0, 0, 256, 1 },
    { "320 x 240 frame again", 3, 320, 240, 256, 1 },
};

Bytes Table(const LosslessCase& c)
{
    return Picture(std::size_t { c.withAlpha ? 4u : 3u } * c.tableEntries, c.width);
}

Bytes Pixels(const LosslessCase& c)
{
    return Picture((std::size_t { c.width } * c.height * (1u << c.format) + 7) / 8, c.height + 1u);
}

// The bitmap's data made on the calling thread, without a pool: what every path must give.
Bytes Reference(const LosslessCase& c, const Bytes& table, const Bytes& pixels)
{
    return CompressLosslessData(
        c.format, c.width, c.height, c.tableEntries, table.data(), pixels.data(), c.withAlpha);
}

constexpr std::size_t kAnyBytes = std::size_t { 1 } << 40;

// A job that owns what it needs, counted as `inputBytes`.
std::future<Bytes> SubmitJob(
    CompressionPool& pool, CompressionPool::Job job, std::size_t inputBytes = 0)
{
    return pool.Submit(inputBytes, [&job] { return std::move(job); });
}

TEST(LosslessCompression, IsAZlibStreamOfTableThenPixels)
{
    // One compressor serves every case in turn: each runs after others, and the last ones after
    // the large buffers have been released.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const Bytes table = Table(c), pixels = Pixels(c);
        const Bytes input = concat({ table, pixels });
        const Bytes compressed = Reference(c, table, pixels);
        EXPECT_TRUE(sameBytes(Inflated(compressed, input.size()), input));
        EXPECT_TRUE(sameBytes(Reference(c, table, pixels), compressed)) << "made again";
    }
}

TEST(LosslessCompression, LargeBitmapsCompressWhetherOrNotTheyShrink)
{
    // Over the size kept between calls, a first try uses a quarter of the worst case: noise
    // needs the second, a plain picture does not.
    const LosslessCase c { "4096 x 2048", 3, 4096, 2048, 256, 1 };
    const Bytes table = Table(c);
    for (const bool noise : { true, false }) {
        SCOPED_TRACE(noise ? "noise" : "plain");
        Bytes pixels(4096 * 2048, 7);
        std::uint32_t state = 1;
        for (U8& byte : pixels)
            if (noise)
                byte = static_cast<U8>((state = state * 1664525u + 1013904223u) >> 24);
        const Bytes compressed = Reference(c, table, pixels);
        EXPECT_TRUE(sameBytes(
            Inflated(compressed, table.size() + pixels.size()), concat({ table, pixels })));
    }
}

TEST(LosslessCompression, PoolGivesTheSameBytesAfterTheCallerFreedItsBuffers)
{
    // With a budget of 100 KB the large cases are compressed on the calling thread.
    CompressionPool pool(2, 3, 100000);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Bytes table = Table(c), pixels = Pixels(c);
        const Bytes want = Reference(c, table, pixels);
        auto later = CompressLosslessDataLater(pool, c.format, c.width, c.height, c.tableEntries,
            table.data(), pixels.data(), c.withAlpha);
        Bytes().swap(table);
        Bytes().swap(pixels);
        EXPECT_TRUE(sameBytes(later.get(), want));
    }
}

Bytes Written(Tag& tag)
{
    SwfStream stream;
    tag.Write(stream);
    return Contents(stream);
}

TEST(LosslessCompression, TagsBuiltOnAPoolKeepTheirIdsAndBytes)
{
    const LosslessCase& c = kCases[3];
    Bytes table = Table(c), pixels = Pixels(c);
    DefineBitsLossless2 direct(1, c.format, c.width, c.height, 256, table.data(), pixels.data());
    CompressionPool pool(2, 2, kAnyBytes);
    DefineBitsLossless2 first(
        2, c.format, c.width, c.height, 256, table.data(), pixels.data(), &pool);
    DefineBitsLossless2 second(
        3, c.format, c.width, c.height, 256, table.data(), pixels.data(), &pool);
    std::fill(pixels.begin(), pixels.end(), U8 { 0 });

    EXPECT_EQ(direct.CharacterId(), 1);
    EXPECT_EQ(first.CharacterId(), 2);
    EXPECT_EQ(second.CharacterId(), 3);
    Bytes want = Written(direct);
    for (DefineBitsLossless2* tag : { &first, &second }) {
        want[6] = static_cast<U8>(tag->CharacterId()); // the long header's 6 bytes, then the id
        EXPECT_TRUE(sameBytes(Written(*tag), want));
        EXPECT_TRUE(sameBytes(Written(*tag), want)) << "written a second time";
    }
}

TEST(CompressionPool, EachFutureGetsItsOwnJobsResult)
{
    CompressionPool pool(3, 4, kAnyBytes);
    std::vector<std::future<std::vector<U8>>> results;
    for (U8 i = 0; i < 50; ++i)
        results.push_back(SubmitJob(pool, [i] { return Bytes(i % 7 + 1u, i); }));
    for (U8 i = 0; i < 50; ++i)
        EXPECT_EQ(results[i].get(), Bytes(i % 7 + 1u, i)) << "job " << int { i };
}

TEST(CompressionPool, DestructionFinishesTheJobsAlreadySubmitted)
{
    std::atomic<int> ran = 0;
    std::vector<std::future<std::vector<U8>>> results;
    {
        CompressionPool pool(1, 8, kAnyBytes);
        for (int i = 0; i < 8; ++i)
            results.push_back(SubmitJob(pool, [&ran] {
                ++ran;
                return Bytes { 1 };
            }));
    }
    EXPECT_EQ(ran.load(), 8);
    for (auto& result : results)
        EXPECT_EQ(result.wait_for(std::chrono::seconds(0)), std::future_status::ready);
}

TEST(CompressionPool, FailureOfAJobReachesItsResult)
{
    CompressionPool pool(1, 2, kAnyBytes);
    auto failing = SubmitJob(pool, []() -> Bytes { throw std::bad_alloc(); });
    auto fine = SubmitJob(pool, [] { return Bytes { 7 }; });
    EXPECT_THROW(failing.get(), std::bad_alloc);
    EXPECT_EQ(fine.get(), Bytes { 7 });
}

TEST(CompressionPool, AJobsInputIsReleasedOnceItHasRun)
{
    // A long movie keeps every result until it is written; the inputs must not stay with them.
    CompressionPool pool(1, 2, kAnyBytes);
    auto input = std::make_shared<Bytes>(1000, U8 { 5 });
    std::weak_ptr<Bytes> watch = input;
    auto result = SubmitJob(pool, [input = std::move(input)] { return *input; });
    result.wait();
    EXPECT_EQ(SubmitJob(pool, [] { return Bytes {}; }).get(), Bytes {}); // the first job is done
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(result.get(), Bytes(1000, U8 { 5 }));
}

TEST(CompressionPool, SubmitWaitsWhileTheWindowIsFull)
{
    CompressionPool pool(1, 2, kAnyBytes);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    auto blocked = SubmitJob(pool, [released] {
        released.wait();
        return Bytes { 1 };
    });
    auto queued = SubmitJob(pool, [] { return Bytes { 2 }; });
    // The window holds the running and the queued job: a third must wait for a free place.
    auto third = std::async(
        std::launch::async, [&pool] { return SubmitJob(pool, [] { return Bytes { 3 }; }).get(); });
    EXPECT_EQ(third.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    release.set_value();
    EXPECT_EQ(third.get(), Bytes { 3 });
    EXPECT_EQ(blocked.get(), Bytes { 1 });
    EXPECT_EQ(queued.get(), Bytes { 2 });
}

// A job that holds the pool's only worker until released.
struct HeldJob {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();

    CompressionPool::Job job()
    {
        return [held = released] {
            held.wait();
            return Bytes { 1 };
        };
    }
};

TEST(CompressionPool, SubmitWaitsWhileTheBytesInFlightWouldPassTheBudget)
{
    // Room for four jobs but 1000 bytes: a second job of 600 bytes waits, and the job is made
    // only once there is room for it; one of 400 bytes goes to the other thread.
    CompressionPool pool(2, 4, 1000);
    HeldJob held;
    auto first = SubmitJob(pool, held.job(), 600);
    std::atomic<bool> made = false;
    auto second = std::async(std::launch::async, [&] {
        return pool
            .Submit(600,
                [&made]() -> CompressionPool::Job {
                    made = true;
                    return [] { return Bytes { 2 }; };
                })
            .get();
    });
    EXPECT_EQ(second.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    EXPECT_FALSE(made.load());
    EXPECT_EQ(SubmitJob(
                  pool, [] { return Bytes { 3 }; }, 400)
                  .get(),
        Bytes { 3 })
        << "fits";
    held.release.set_value();
    EXPECT_EQ(second.get(), Bytes { 2 });
    EXPECT_EQ(first.get(), Bytes { 1 });
}

TEST(CompressionPool, AJobOverTheBudgetWaitsUntilThePoolIsEmpty)
{
    CompressionPool pool(2, 4, 1000);
    HeldJob held;
    auto small = SubmitJob(pool, held.job(), 10);
    auto large = std::async(std::launch::async, [&] {
        return SubmitJob(
            pool, [] { return Bytes { 2 }; }, 5000)
            .get();
    });
    EXPECT_EQ(large.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    held.release.set_value();
    EXPECT_EQ(large.get(), Bytes { 2 });
    EXPECT_EQ(small.get(), Bytes { 1 });
}

TEST(CompressionPool, AJobThatCannotBeMadeGivesItsRoomBack)
{
    CompressionPool pool(1, 1, 1000);
    EXPECT_THROW(pool.Submit(1000, []() -> CompressionPool::Job { throw std::bad_alloc(); }),
        std::bad_alloc);
    EXPECT_EQ(SubmitJob(
                  pool, [] { return Bytes { 4 }; }, 1000)
                  .get(),
        Bytes { 4 });
}

TEST(LosslessCompression, BitmapOverThePoolsBudgetIsCompressedAtOnceOnTheCallingThread)
{
    CompressionPool pool(1, 2, 1000);
    HeldJob held;
    auto busy = SubmitJob(pool, held.job(), 10);
    const LosslessCase& c = kCases[3];
    const Bytes table = Table(c), pixels = Pixels(c);
    auto later = std::async(std::launch::async, [&] {
        return CompressLosslessDataLater(pool, c.format, c.width, c.height, c.tableEntries,
            table.data(), pixels.data(), c.withAlpha);
    });
    // It waits for the pool's other jobs rather than add to their memory.
    EXPECT_EQ(later.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    held.release.set_value();
    auto result = later.get();
    EXPECT_EQ(result.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_TRUE(sameBytes(result.get(), Reference(c, table, pixels)));
    EXPECT_EQ(busy.get(), Bytes { 1 });
}

} // namespace
