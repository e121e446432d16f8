#include "swfwrite/MovieWriter.h"

#include "ByteVectors.h"
#include "FileBytes.h"
#include "RunInChild.h"
#include "TempFolder.h"
#include "swfwrite/BackgroundColor.h"
#include "swfwrite/CompressionPool.h"
#include "swfwrite/DefineBitsLossless2.h"
#include "swfwrite/DeflateChunk.h"
#include "swfwrite/SetBackgroundColor.h"
#include "swfwrite/ShowFrame.h"
#include "swfwrite/SwfStream.h"

#include <algorithm>
#include <memory>
#include <sys/mman.h>

using namespace swfwritetest;
using brindlecast::testsupport::limitFileSize;
using brindlecast::testsupport::readFileBytes;
using brindlecast::testsupport::runInChild;
using brindlecast::testsupport::TempFolder;
using brindlecast::testsupport::writeFile;

namespace
{

using Tags = std::vector<std::unique_ptr<Tag>>;

constexpr std::size_t kAnyBytes = std::size_t { 1 } << 40;

Bytes Noise(std::size_t n, U32 seed)
{
    Bytes bytes(n);
    for (U8& byte : bytes)
        byte = static_cast<U8>((seed = seed * 1103515245 + 12345) >> 16);
    return bytes;
}

// Frames of bitmaps: noise, whose data does not shrink again in the movie's stream, and flat
// colour, which the stream shrinks further. Each picture is about `pictureBytes`; the data
// must outlive the tags only while they are made.
Tags Pictures(int count, std::size_t pictureBytes, U32 seed)
{
    Tags tags;
    tags.push_back(std::make_unique<SetBackgroundColor>(new BackgroundColor(1, 2, 3)));
    const auto width = static_cast<U16>(std::clamp<std::size_t>(pictureBytes, 1, 1000));
    const auto height = static_cast<U16>(std::max<std::size_t>(pictureBytes / width, 1));
    for (int picture = 0; picture < count; ++picture) {
        const Bytes table = Noise(1024, seed + picture);
        const Bytes pixels = picture % 2 == 0
            ? Noise(std::size_t { width } * height, seed - picture)
            : Bytes(std::size_t { width } * height, 9);
        tags.push_back(std::make_unique<DefineBitsLossless2>(
            static_cast<U16>(picture + 1), 3, width, height, 256, table.data(), pixels.data()));
        tags.push_back(std::make_unique<ShowFrame>());
    }
    return tags;
}

Tags Concat(Tags a, Tags b)
{
    for (auto& tag : b)
        a.push_back(std::move(tag));
    return a;
}

struct Saving {
    std::size_t chunkBytes = DeflateSink::kChunkBytes;
    unsigned threads = 0; // no pool
};

class MovieWriterTest : public ::testing::Test
{
protected:
    Bytes Save(const Tags& tags, U8 compressed, const Saving& saving)
    {
        std::unique_ptr<CompressionPool> pool;
        if (saving.threads > 0)
            pool = std::make_unique<CompressionPool>(saving.threads, 2 * saving.threads, kAnyBytes);
        MovieWriter writer(path.c_str(), compressed, 6400, 4800, 12, pool.get(), saving.chunkBytes);
        for (const auto& tag : tags)
            writer.Write(*tag);
        const Result<void> result = writer.Finish();
        EXPECT_TRUE(result.ok()) << result.error().detail;
        return readFileBytes(path);
    }

    // A "CWS" file must hold exactly the "FWS" file's bytes after its own first 8.
    void ExpectSameMovie(const Bytes& compressed, const Bytes& plain)
    {
        ASSERT_GT(compressed.size(), 8u);
        ASSERT_GT(plain.size(), 8u);
        EXPECT_TRUE(sameBytes(Bytes(compressed.begin(), compressed.begin() + 8),
            concat({ hexBytes("43 57 53"), Bytes(plain.begin() + 3, plain.begin() + 8) })));
        EXPECT_TRUE(sameBytes(Inflate(compressed.data() + 8, compressed.size() - 8),
            Bytes(plain.begin() + 8, plain.end())));
    }

    TempFolder folder;
    const std::string path = folder.file("movie.swf");
};

struct JointCase {
    const char* name;
    int pictures;
    std::size_t pictureBytes;
    std::size_t chunkBytes;
};

const JointCase kJoints[] = {
    { "a byte a piece: a joint inside every tag header", 3, 300, 1 },
    // The background tag takes 5 bytes, then a bitmap's long header 6.
    { "a joint inside a bitmap's long tag header", 4, 2000, 7 },
    { "joints inside and between the window's 32 KB", 6, 20000, 32768 + 5 },
    { "pieces of the usual size", 8, 600000, DeflateSink::kChunkBytes },
    { "pieces of several megabytes", 8, 900000, 3 * DeflateSink::kChunkBytes },
    { "one piece for the whole movie", 2, 5000, 1 << 30 },
    { "empty movie, a byte a piece", 0, 0, 1 },
    { "empty movie", 0, 0, DeflateSink::kChunkBytes },
};

} // namespace

TEST_F(MovieWriterTest, PiecesJoinIntoOneStreamOfTheWholeMovieWithAndWithoutThreads)
{
    for (const JointCase& c : kJoints) {
        SCOPED_TRACE(c.name);
        const Tags tags = Pictures(c.pictures, c.pictureBytes, 5);
        const Bytes plain = Save(tags, 0, {});
        const Bytes alone = Save(tags, 1, { c.chunkBytes, 0 });
        ExpectSameMovie(alone, plain);
        EXPECT_TRUE(sameBytes(Save(tags, 1, { c.chunkBytes, 3 }), alone)) << "with threads";
    }
}

namespace
{

// A tag of its own bytes around blocks of deflated data that follow each other, large enough
// for Huffman codes only, one byte short of that and one byte over, so that the stream's
// setting changes inside the tag, between the blocks and at the tag's end.
class DeflatedDataInside : public ControlTag
{
public:
    static constexpr std::size_t kFrom = kMovieStreamSetting.huffmanOnlyFrom;

    DeflatedDataInside(std::size_t before_, std::size_t after_)
        : before(before_)
        , after(after_)
        , data(Noise(3 * kFrom, 7))
    {
    }
    void Write(SwfStream& stream) override
    {
        SwfStream body;
        for (std::size_t i = 0; i < before; ++i)
            body.PutU8(static_cast<U8>(i % 5));
        std::size_t offset = 0;
        for (const std::size_t length : { kFrom, kFrom - 1, kFrom + 1 }) {
            body.AddLargeData(data.data() + offset, static_cast<U32>(length), true);
            offset += length;
        }
        for (std::size_t i = 0; i < after; ++i)
            body.PutU8(static_cast<U8>(i % 3));
        stream.PutTag(static_cast<TagCode>(40), body.ByteSize(), &body);
    }

private:
    std::size_t before;
    std::size_t after;
    Bytes data;
};

struct SwitchCase {
    const char* name;
    std::size_t before;
    std::size_t after;
    std::size_t chunkBytes;
};

// The tag's header takes 6 bytes, so with 4090 bytes before the data, pieces of 4096 end where
// the data starts, where its first block ends and where it ends.
const SwitchCase kSwitches[] = {
    { "one piece", 3000, 3000, DeflateSink::kChunkBytes },
    { "pieces end inside the data and inside the tag's own bytes", 3000, 3000, 7777 },
    { "pieces end where the data and its first block start and end", 4090, 100, 4096 },
    { "the data ends the tag", 500, 0, DeflateSink::kChunkBytes },
    { "the data is the tag's whole body", 0, 0, DeflateSink::kChunkBytes },
};

} // namespace

TEST_F(MovieWriterTest, DeflatedDataInsideTagsInflatesToTheSameMovie)
{
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.name);
        Tags tags;
        tags.push_back(std::make_unique<DeflatedDataInside>(c.before, c.after));
        tags.push_back(std::make_unique<ShowFrame>());
        tags.push_back(std::make_unique<DeflatedDataInside>(c.after, c.before));
        const Bytes plain = Save(tags, 0, {});
        const Bytes alone = Save(tags, 1, { c.chunkBytes, 0 });
        ExpectSameMovie(alone, plain);
        EXPECT_TRUE(sameBytes(Save(tags, 1, { c.chunkBytes, 3 }), alone)) << "with threads";
    }
}

TEST_F(MovieWriterTest, RewindTakesBackEverythingWrittenAfterThePoint)
{
    // The tags written after the point span many pieces, some still being compressed when
    // taken back; the movie then goes on as if they had never come.
    struct RewindCase {
        const char* name;
        std::size_t pictureBytes;
        std::size_t chunkBytes;
    };
    const RewindCase cases[] = {
        { "a byte a piece", 200, 1 },
        { "small pieces", 30000, 4096 },
        { "usual pieces", 400000, DeflateSink::kChunkBytes },
    };
    for (const RewindCase& c : cases) {
        for (const unsigned threads : { 0u, 2u }) {
            SCOPED_TRACE(std::string(c.name) + (threads ? ", threads" : ", no threads"));
            const Tags before = Pictures(2, c.pictureBytes, 1);
            const Tags dropped = Pictures(7, c.pictureBytes, 2);
            const Tags after = Pictures(2, c.pictureBytes, 3);
            for (const U8 compressed : { 0, 1 }) {
                std::unique_ptr<CompressionPool> pool;
                if (threads > 0)
                    pool = std::make_unique<CompressionPool>(threads, 4, kAnyBytes);
                MovieWriter writer(
                    path.c_str(), compressed, 6400, 4800, 12, pool.get(), c.chunkBytes);
                for (const auto& tag : before)
                    writer.Write(*tag);
                writer.SetRewindPoint();
                for (const auto& tag : dropped)
                    writer.Write(*tag);
                writer.Rewind();
                for (const auto& tag : after)
                    writer.Write(*tag);
                ASSERT_TRUE(writer.Finish().ok());
                EXPECT_EQ(writer.FrameCount(), 4u);
                const Bytes written = readFileBytes(path);

                Tags both = Concat(Pictures(2, c.pictureBytes, 1), Pictures(2, c.pictureBytes, 3));
                if (compressed == 1)
                    ExpectSameMovie(written, Save(both, 0, {}));
                else
                    EXPECT_TRUE(sameBytes(written, Save(both, 0, {})));
            }
        }
    }
}

namespace
{

// A tag whose data is larger than a movie's header can count, from memory never readable: the
// writer must refuse it before reading a byte of it.
class UnreadableHugeTag : public ControlTag
{
public:
    explicit UnreadableHugeTag(const U8* data_)
        : data(data_)
    {
    }
    void Write(SwfStream& stream) override
    {
        SwfStream body;
        body.AddLargeData(data, 0xFFFFFFF0);
        stream.PutTag(TagCode::SetBackgroundColor, body.ByteSize(), &body);
    }

private:
    const U8* data;
};

} // namespace

TEST_F(MovieWriterTest, AMovieOver4GiBIsRefusedAndTheEarlierFileKept)
{
    const std::size_t reserved = std::size_t { 1 } << 32;
    void* unreadable
        = mmap(nullptr, reserved, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(unreadable, MAP_FAILED);
    const Bytes earlier
        = hexBytes("46 57 53 06 17 00 00 00 80 00 00 3E 80 00 00 3E 80 00 0C 00 00 00 00");
    for (const U8 compressed : { 0, 1 }) {
        SCOPED_TRACE(int { compressed });
        writeFile(path, earlier);
        const Tags tags = Pictures(1, 100, 4);
        UnreadableHugeTag huge(static_cast<const U8*>(unreadable));
        Result<void> result = Result<void>();
        {
            MovieWriter writer(path.c_str(), compressed, 2000, 2000, 12);
            for (const auto& tag : tags)
                writer.Write(*tag);
            writer.Write(huge);
            writer.Write(*tags.back()); // ignored after the failure
            result = writer.Finish();
            EXPECT_FALSE(result.ok());
            EXPECT_NE(result.error().detail.find(path), std::string::npos) << result.error().detail;
            EXPECT_NE(result.error().detail.find("4 GiB"), std::string::npos)
                << result.error().detail;
        }
        EXPECT_TRUE(sameBytes(readFileBytes(path), earlier));
        EXPECT_EQ(folder.entries(), std::set<std::string> { "movie.swf" }) << "temporary file left";
    }
    munmap(unreadable, reserved);
}

TEST_F(MovieWriterTest, AFailedWriteStaysFailedThroughRewindsAndKeepsTheEarlierFile)
{
    const Bytes earlier
        = hexBytes("46 57 53 06 17 00 00 00 80 00 00 3E 80 00 00 3E 80 00 0C 00 00 00 00");
    for (const U8 compressed : { 0, 1 }) {
        SCOPED_TRACE(int { compressed });
        writeFile(path, earlier);
        // A file size limit makes the writes fail part way, as a full disk would; the picture
        // being read then fails too and is taken back.
        const int status = runInChild([&] {
            limitFileSize(4096);
            const Tags tags = Pictures(3, 5000, 8);
            MovieWriter writer(path.c_str(), compressed, 2000, 2000, 12, nullptr, 1000);
            for (const auto& tag : tags)
                writer.Write(*tag);
            // Failed before any point was set: the picture is taken back all the same.
            writer.SetRewindPoint();
            writer.Write(*tags.back());
            writer.Rewind();
            const Result<void> result = writer.Finish();
            if (result.ok())
                return 1;
            return result.error().detail.find(path) == std::string::npos ? 2 : 0;
        });
        EXPECT_EQ(status, 0) << "1: reported as written, 2: error does not name the file";
        EXPECT_TRUE(sameBytes(readFileBytes(path), earlier));
        EXPECT_EQ(folder.entries(), std::set<std::string> { "movie.swf" }) << "temporary file left";
    }
}
