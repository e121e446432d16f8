/*
 * Exercises MovieTags::SaveMovie against the file system in both the uncompressed (0) and
 * compressed (1) modes. A failed save must name the target path in its error, keep any earlier
 * file byte for byte and leave no extra entries in the folder. Failures are caused by a missing
 * folder, a directory in the target's place, or a file size limit applied inside a child process,
 * so the test process itself stays unlimited. Other tests check file permissions under a umask, a
 * compressed save that follows a failed one in the same thread, and two forked processes saving
 * repeatedly into one folder.
 */
#include "ByteVectors.h"
#include "FileBytes.h"
#include "RunInChild.h"
#include "TempFolder.h"
#include "swfwrite/DefineBitsLossless2.h"
#include "swfwrite/MovieTags.h"
#include "swfwrite/ShowFrame.h"

#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace brindlecast;
using namespace swfwritetest;
using brindlecast::testsupport::limitFileSize;
using brindlecast::testsupport::readFileBytes;
using brindlecast::testsupport::runInChild;
using brindlecast::testsupport::TempFolder;
using brindlecast::testsupport::writeFile;

namespace
{

// Contents of an earlier file at the target path; a failed save must leave exactly these bytes
// there.
const Bytes kEarlierMovie
    = hexBytes("46 57 53 06 17 00 00 00 80 00 00 3E 80 00 00 3E 80 00 0C 00 00 00 00");

// A movie of about 200 kB whatever the compression: noise bitmaps and some frames.
void BuildLargeMovie(MovieTags& movie, U32 seed)
{
    // A linear congruential generator fills the table and the pixel block with bits 16 to 23 of
    // its state. The data is therefore noise that compression hardly shrinks, and one seed always
    // gives the same movie, which the byte comparisons below rely on.
    Bytes table(1024);
    Bytes pixels(320 * 160);
    for (int picture = 0; picture < 4; ++picture) {
        for (U8& byte : table)
            byte = static_cast<U8>((seed = seed * 1103515245 + 12345) >> 16);
        for (U8& byte : pixels)
            byte = static_cast<U8>((seed = seed * 1103515245 + 12345) >> 16);
        // Four 320 x 160 pictures at one byte per pixel come to 204800 pixel bytes, far past the
        // 4096-byte limit used below.
        movie.Add(new DefineBitsLossless2(
            movie.Ids().Take(), 3, 320, 160, 256, table.data(), pixels.data()));
        movie.Add(new ShowFrame());
    }
}

} // namespace

TEST(SaveMovie, MissingFolderIsReportedAndNothingIsWritten)
{
    TempFolder folder;
    const std::string target = folder.file("no-such-folder/movie.swf");
    // Both modes must fail the same way: the error detail contains the target path and the folder
    // stays empty.
    for (U8 compressed : { 0, 1 }) {
        SCOPED_TRACE(int { compressed });
        MovieTags movie;
        movie.Add(new ShowFrame());
        const Result<void> result = movie.SaveMovie(target.c_str(), compressed, 2000, 2000, 12);
        EXPECT_FALSE(result.ok());
        EXPECT_NE(result.error().detail.find(target), std::string::npos) << result.error().detail;
        EXPECT_TRUE(folder.entries().empty());
    }
}

TEST(SaveMovie, FolderInTheTargetsPlaceIsLeftAlone)
{
    TempFolder folder;
    const std::string target = folder.file("movie.swf");
    // A directory at the target path makes the save fail. Afterwards it must still be a directory
    // and be the folder's only entry.
    std::filesystem::create_directory(target);
    for (U8 compressed : { 0, 1 }) {
        SCOPED_TRACE(int { compressed });
        MovieTags movie;
        movie.Add(new ShowFrame());
        const Result<void> result = movie.SaveMovie(target.c_str(), compressed, 2000, 2000, 12);
        EXPECT_FALSE(result.ok());
        EXPECT_NE(result.error().detail.find(target), std::string::npos) << result.error().detail;
        EXPECT_TRUE(std::filesystem::is_directory(target));
        EXPECT_EQ(folder.entries(), std::set<std::string> { "movie.swf" }) << "temporary file left";
    }
}

TEST(SaveMovie, FailedWriteKeepsTheEarlierFileByteForByte)
{
    TempFolder folder;
    const std::string target = folder.file("movie.swf");
    for (U8 compressed : { 0, 1 }) {
        SCOPED_TRACE(int { compressed });
        // The earlier file is written again each round, so both rounds start from the same bytes.
        writeFile(target, kEarlierMovie);
        // A file size limit makes the write fail part way, as a full disk would.
        const int status = runInChild([&] {
            // The limit is set inside the child, so it never applies to the test process. The
            // child returns 0 on the expected failure, 1 if the save claimed success and 2 if the
            // error lacked the path.
            limitFileSize(4096);
            MovieTags movie;
            BuildLargeMovie(movie, 7);
            const Result<void> result = movie.SaveMovie(target.c_str(), compressed, 6400, 3200, 12);
            if (result.ok())
                return 1;
            return result.error().detail.find(target) == std::string::npos ? 2 : 0;
        });
        EXPECT_EQ(status, 0) << "1: reported as written, 2: error does not name the file";
        EXPECT_TRUE(sameBytes(readFileBytes(target), kEarlierMovie));
        EXPECT_EQ(folder.entries(), std::set<std::string> { "movie.swf" }) << "temporary file left";
    }
}

TEST(SaveMovie, CompressedMovieAfterAFailedOneIsWhole)
{
    // Each thread keeps its deflate stream from movie to movie: a save that stopped part way
    // through compressing must leave nothing in it for the next one.
    TempFolder folder;
    const std::string failed = folder.file("failed.swf");
    const std::string after = folder.file("after.swf");
    const std::string fresh = folder.file("fresh.swf");
    // Both saves run in the same thread of one child, so the second compressed save reuses the
    // deflate stream that the first one abandoned part way through.
    const int status = runInChild([&] {
        limitFileSize(4096);
        MovieTags first;
        BuildLargeMovie(first, 7);
        if (first.SaveMovie(failed.c_str(), 1, 6400, 3200, 12).ok())
            return 1;
        // Lifting the limit lets the second save of the identical movie succeed.
        limitFileSize(RLIM_INFINITY);
        MovieTags second;
        BuildLargeMovie(second, 7);
        return second.SaveMovie(after.c_str(), 1, 6400, 3200, 12).ok() ? 0 : 2;
    });
    ASSERT_EQ(status, 0) << "1: the limited save succeeded, 2: the save after it failed";

    // A new thread starts with its own deflate stream, so its output is the reference that the
    // file saved after the failure must match byte for byte.
    std::thread([&] {
        MovieTags movie;
        BuildLargeMovie(movie, 7);
        EXPECT_TRUE(movie.SaveMovie(fresh.c_str(), 1, 6400, 3200, 12).ok());
    }).join();
    EXPECT_TRUE(sameBytes(readFileBytes(after), readFileBytes(fresh)));
}

TEST(SaveMovie, ReplacesAnEarlierFileAndLeavesNothingElse)
{
    TempFolder folder;
    const std::string target = folder.file("movie.swf");
    // A large earlier file that the save must replace.
    writeFile(target, Bytes(100000, 0xAB));
    MovieTags movie;
    movie.Add(new ShowFrame());
    ASSERT_TRUE(movie.SaveMovie(target.c_str(), 1, 2000, 2000, 12).ok());
    const Bytes file = readFileBytes(target);
    ASSERT_GT(file.size(), 8u);
    EXPECT_TRUE(
        sameBytes(Bytes(file.begin(), file.begin() + 8), hexBytes("43 57 53 06 19 00 00 00")));
    EXPECT_EQ(folder.entries(), std::set<std::string> { "movie.swf" });
}

TEST(SaveMovie, NewMovieGetsTheUsualPermissions)
{
    TempFolder folder;
    // The expected 0640 is 0666 with the 027 bits cleared. The umask is restored before any
    // assertion, so a failure cannot carry it into later tests.
    const mode_t previous = umask(027);
    MovieTags movie;
    const Result<void> result = movie.SaveMovie(folder.file("m.swf").c_str(), 0, 20, 20, 1);
    umask(previous);
    ASSERT_TRUE(result.ok()) << result.error().detail;
    struct stat info {
    };
    ASSERT_EQ(stat(folder.file("m.swf").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(SaveMovie, TwoProcessesSavingInOneFolderDoNotDisturbEachOther)
{
    TempFolder reference;
    Bytes want[2];
    // Both references are made one after another, at one path in a separate folder, before the
    // concurrent run starts.
    for (U32 which = 0; which < 2; ++which) {
        MovieTags movie;
        BuildLargeMovie(movie, which + 1);
        const std::string path = reference.file("reference.swf");
        ASSERT_TRUE(movie.SaveMovie(path.c_str(), 1, 6400, 3200, 12).ok());
        want[which] = readFileBytes(path);
    }

    TempFolder folder;
    const std::string targets[2] = { folder.file("a.swf"), folder.file("b.swf") };
    pid_t children[2];
    for (U32 which = 0; which < 2; ++which) {
        // Each child saves its own seed's movie ten times to its own file. It leaves through
        // _exit, which skips the test framework's exit handlers, and returns 1 if any save failed.
        children[which] = fork();
        if (children[which] == 0) {
            for (int round = 0; round < 10; ++round) {
                MovieTags movie;
                BuildLargeMovie(movie, which + 1);
                if (!movie.SaveMovie(targets[which].c_str(), 1, 6400, 3200, 12).ok())
                    _exit(1);
            }
            _exit(0);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        // Both children are waited on before comparing, so every save has finished. The folder
        // must then hold only the two targets.
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (U32 which = 0; which < 2; ++which)
        EXPECT_TRUE(sameBytes(readFileBytes(targets[which]), want[which])) << targets[which];
    EXPECT_EQ(folder.entries(), (std::set<std::string> { "a.swf", "b.swf" }));
}
