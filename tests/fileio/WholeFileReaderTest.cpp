// Whole files and their starts, read only from regular files and never past a limit.
#include "fileio/WholeFileReader.h"

#include "FileBytes.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace brindlecast;
using brindlecast::testsupport::TempFolder;

namespace
{

std::string text(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

TEST(ReadWholeFile, GivesEveryByteUpToAndAtTheLimit)
{
    TempFolder folder;
    const std::string large(200 * 1024 + 7, 'x'); // more than one growth step
    // The limit counts as allowed: a 10-byte file with a limit of 10 is read whole.
    const struct {
        const char* name;
        std::string content;
        std::size_t limit;
    } cases[] = {
        { "empty file", "", 10 },
        { "short file", "abc", 10 },
        { "exactly the limit", "0123456789", 10 },
        { "several read steps", large, large.size() },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rewrites the same file, replacing the previous case's content.
        testsupport::writeFile(folder / "f", c.content);

        const auto read = fileio::ReadWholeFile(folder / "f", c.limit);

        ASSERT_TRUE(read.ok()) << read.error().detail;
        EXPECT_EQ(text(read.value()), c.content);
    }
}

TEST(ReadWholeFile, RefusesWhatItCannotReadWithTheCause)
{
    TempFolder folder;
    testsupport::writeFile(folder / "eleven", "01234567890");
    std::filesystem::create_directory(folder / "folder");
    // Opening a FIFO with no writer would block, so this case passes only if the reader refuses
    // the pipe as not a regular file before opening it.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0666), 0); // no writer: an open would wait
    const struct {
        const char* name;
        std::filesystem::path path;
        ErrorCode code;
        std::string detail;
    } cases[] = {
        { "missing", folder / "missing", ErrorCode::FileNotOpened, "No such file or directory" },
        { "folder", folder / "folder", ErrorCode::FileNotOpened, "it is a folder" },
        { "pipe", folder / "pipe", ErrorCode::FileNotOpened, "it is not a regular file" },
        { "device", "/dev/zero", ErrorCode::FileNotOpened, "it is not a regular file" },
        { "over the limit", folder / "eleven", ErrorCode::FileTooLarge,
            "it is larger than 10 bytes" },
    };
    // The eleven-byte file against a limit of 10 gives FileTooLarge, whose detail names the limit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);

        const auto read = fileio::ReadWholeFile(c.path, 10);

        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().code, c.code);
        EXPECT_EQ(read.error().detail, c.detail);
    }
}

TEST(ReadWholeFile, ReadsAFileTheKernelSizesAsEmpty)
{
    // Such files (as under /proc) hold bytes all the same.
    const auto read = fileio::ReadWholeFile("/proc/self/stat", 1 << 20);

    ASSERT_TRUE(read.ok()) << read.error().detail;
    EXPECT_FALSE(read.value().empty());
}

TEST(ReadFileStart, GivesTheFirstBytesOfAFileWithinTheLimit)
{
    TempFolder folder;
    testsupport::writeFile(folder / "f", "0123456789");

    // The arguments are the path, the count of bytes wanted and the size limit: a count beyond the
    // file's size gives the whole file, and the limit applies to the whole file, so the 10-byte
    // file fails a limit of 9 even though only 4 bytes are asked.
    const auto start = fileio::ReadFileStart(folder / "f", 4, 100);
    const auto shortFile = fileio::ReadFileStart(folder / "f", 40, 100);
    const auto tooLarge = fileio::ReadFileStart(folder / "f", 4, 9);

    ASSERT_TRUE(start.ok());
    EXPECT_EQ(text(start.value()), "0123");
    ASSERT_TRUE(shortFile.ok());
    EXPECT_EQ(text(shortFile.value()), "0123456789");
    ASSERT_FALSE(tooLarge.ok());
    EXPECT_EQ(tooLarge.error().code, ErrorCode::FileTooLarge);
}

TEST(NamingFile, NamesTheFileAndTheKindOfFailureBeforeTheCause)
{
    const Error cause { ErrorCode::FileNotOpened, "it is a folder" };

    // The code is kept, and the detail becomes the path, then the kind of failure for
    // FileNotOpened, then the original detail.
    const Error named = fileio::NamingFile("shots/a.jpg", cause);

    EXPECT_EQ(named.code, ErrorCode::FileNotOpened);
    EXPECT_EQ(named.detail, "shots/a.jpg: cannot open the file: it is a folder");
}

} // namespace
