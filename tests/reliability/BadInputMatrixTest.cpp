// Damaged, hostile and odd image entries between two good pictures, converted end to end by
// brindlecast-cli: each gives its exact report lines and exit status, the process neither
// crashes nor hangs nor maps more than 1 GiB, and the movie still shows the good pictures.
#include "CliProcess.h"
#include "GifFixture.h"
#include "JpegDefects.h"
#include "JpegFixture.h"
#include "MoviePictures.h"
#include "ProjectFiles.h"
#include "SampleImages.h"
#include "ScratchFolder.h"
#include "swfread/SwfMovie.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

namespace brindlecast::reliability
{
namespace
{

    namespace fs = std::filesystem;
    using fixtures::GifFixture;
    using fixtures::GifFixtureFrame;
    using Bytes = std::vector<std::uint8_t>;

    std::string writeBytes(const fs::path& path, const Bytes& bytes)
    {
        // Returns the path as a string so a row can use it directly as its image entry.
        fixtures::writeFixtureBytes(path, bytes);
        return path.string();
    }

    // A 2-frame 16 x 10 GIF cut short: `cut` picks the length from the end of the first frame
    // (without the trailer) and the whole file.
    std::string writeCutGif(
        const fs::path& path, const std::function<std::size_t(std::size_t, std::size_t)>& cut)
    {
        // The one-frame encoding of the same animation, minus its last byte (the trailer),
        // measures where the first frame ends inside the two-frame file.
        const Bytes whole = fixtures::encodeGif(GifFixture::animation(16, 10, 2, 4));
        const std::size_t firstFrameEnd
            = fixtures::encodeGif(GifFixture::animation(16, 10, 1, 4)).size() - 1;
        const std::size_t keep = cut(firstFrameEnd, whole.size());
        // Keeps the first `keep` bytes, so cut must return at most the whole size.
        return writeBytes(path, Bytes(whole.begin(), whole.begin() + static_cast<long>(keep)));
    }

    std::string writeGifFixture(const fs::path& path, const GifFixture& fixture)
    {
        fixtures::writeGif(path, fixture);
        return path.string();
    }

    std::string makePipe(const fs::path& path)
    {
        // Only the FIFO node is created; nothing opens it for writing.
        EXPECT_EQ(mkfifo(path.c_str(), 0666), 0);
        return path.string();
    }

    // A listening Unix socket bound to `path`; it stays open for the rest of the tests.
    std::string makeSocket(const fs::path& path)
    {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // sun_path is a fixed array. The path must fit with its terminating null, which strncpy
        // leaves in place because it copies at most size minus one bytes into a zeroed address.
        EXPECT_LT(path.string().size(), sizeof address.sun_path);
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // Listening makes it a live socket in the folder rather than just a name.
        EXPECT_EQ(listen(fd, 1), 0);
        return path.string();
    }

    // Plain text that is not a picture; rows write it under .gif and .jpg names and expect the
    // load to fail.
    const Bytes kGarbage = [] {
        const std::string text = "This is a shopping list, not a picture: bread, milk, eggs.\n";
        return Bytes(text.begin(), text.end());
    }();

    // The image list entry of a row, made in the folder given.
    using MakeEntry = std::function<std::string(const fs::path&)>;

    // One bad entry: how to make it, the report lines and exit status the converter gives, and the
    // pictures it adds between the two good frames.
    struct BadEntryRow {
        const char* name;
        MakeEntry make;
        // Without the stamp; "{entry}" and "{movie}" stand for the paths.
        std::vector<std::string> report;
        int exitStatus;
        std::vector<std::string> pictures; // per frame, between the two good ones
    };

    // A picture that cannot be loaded gives an error line naming it, and the movie is still made.
    const std::vector<std::string> kNotLoaded
        = { "ERROR:500 File Not Found.{entry}", "{movie} has been created with errors." };
    const std::vector<std::string> kConverted = { "{movie} has been created successfully." };

    const std::vector<BadEntryRow> kRows = {
        { "gif_cut_inside_first_frame",
            [](const fs::path& folder) {
                // Five bytes before the first frame ends, so no frame is complete.
                return writeCutGif(folder / "cut_first.gif",
                    [](std::size_t firstEnd, std::size_t) { return firstEnd - 5; });
            },
            kNotLoaded, 1, {} },
        { "gif_cut_inside_second_frame",
            [](const fs::path& folder) {
                // Halfway between the end of the first frame and the end of the file, inside the
                // second frame; the row expects the whole file to be refused even though its first
                // frame is complete.
                return writeCutGif(folder / "cut_second.gif",
                    [](std::size_t firstEnd, std::size_t whole) { return (firstEnd + whole) / 2; });
            },
            kNotLoaded, 1, {} },
        { "gif_cut_after_first_frame_keeps_it",
            [](const fs::path& folder) {
                // Cut exactly after the first frame, so only the second frame and trailer are
                // missing, and the first frame is kept.
                return writeCutGif(folder / "cut_between.gif",
                    [](std::size_t firstEnd, std::size_t) { return firstEnd; });
            },
            kConverted, 0, { "gif 16x10" } },
        { "garbage_named_gif",
            [](const fs::path& folder) { return writeBytes(folder / "list.gif", kGarbage); },
            kNotLoaded, 1, {} },
        { "garbage_named_jpg",
            [](const fs::path& folder) { return writeBytes(folder / "list.jpg", kGarbage); },
            kNotLoaded, 1, {} },
        { "empty_file_named_jpg",
            [](const fs::path& folder) { return writeBytes(folder / "empty.jpg", {}); }, kNotLoaded,
            1, {} },
        { "gif_frame_claiming_60000_square",
            [](const fs::path& folder) {
                // The frame descriptor claims 60000 by 60000 pixels in an 8 x 8 animation; the
                // load must fail and stay within the memory limit.
                GifFixture fixture = GifFixture::animation(8, 8, 1, 4);
                fixture.frames[0].claimedWidth = 60000;
                fixture.frames[0].claimedHeight = 60000;
                return writeGifFixture(folder / "claims_huge.gif", fixture);
            },
            kNotLoaded, 1, {} },
        { "gif_screen_far_larger_than_its_frame",
            [](const fs::path& folder) {
                // A 30000 x 30000 screen holding one 6 x 4 frame; the movie shows the frame's
                // size, not the screen's.
                GifFixture fixture = GifFixture::animation(30000, 30000, 0, 4);
                fixture.frames = { GifFixtureFrame::at(0, 0, 6, 4) };
                return writeGifFixture(folder / "huge_screen.gif", fixture);
            },
            kConverted, 0, { "gif 6x4" } },
        { "gif_zero_size_frames",
            [](const fs::path& folder) {
                // Two frames, one with zero width and one with zero height, on an 8 x 8 screen.
                GifFixture fixture = GifFixture::animation(8, 8, 0, 4);
                fixture.frames
                    = { GifFixtureFrame::at(1, 1, 0, 3), GifFixtureFrame::at(0, 0, 5, 0) };
                return writeGifFixture(folder / "zero_size.gif", fixture);
            },
            // Frames without a picture still take their frames; the last picture stays.
            kConverted, 0, { "gif 24x16", "gif 24x16" } },
        { "gif_indices_past_colour_table",
            [](const fs::path& folder) {
                // The frame declares 256 local colours but its table is cut to 4, so pixel indices
                // point past it; the row expects the picture to convert anyway.
                GifFixture fixture = GifFixture::animation(8, 8, 1, 4);
                fixture.frames[0].localColors = 256;
                fixture.frames[0].shrinkLocalTableTo = 4;
                return writeGifFixture(folder / "short_table.gif", fixture);
            },
            kConverted, 0, { "gif 8x8" } },
        { "jpeg_without_end_marker",
            [](const fs::path& folder) {
                // The file lacks its end marker, yet the row expects it to convert.
                return writeBytes(folder / "no_eoi.jpg",
                    fixtures::jpegWithoutEndMarker(
                        fixtures::makeJpeg({ .width = 16, .height = 10 })));
            },
            kConverted, 0, { "jpeg 16x10" } },
        // Players show baseline Huffman-coded files alone; the others are transcoded.
        { "jpeg_cmyk",
            [](const fs::path& folder) {
                return writeBytes(folder / "cmyk.jpg",
                    fixtures::makeJpeg(
                        { .width = 16, .height = 10, .color = fixtures::JpegColor::Cmyk }));
            },
            kConverted, 0, { "jpeg 16x10" } },
        { "jpeg_cmyk_without_adobe_marker",
            [](const fs::path& folder) {
                // The same CMYK picture without the Adobe marker must still convert.
                return writeBytes(folder / "cmyk_plain.jpg",
                    fixtures::makeJpeg({ .width = 16,
                        .height = 10,
                        .color = fixtures::JpegColor::Cmyk,
                        .encoding = { .adobeCmyk = false } }));
            },
            kConverted, 0, { "jpeg 16x10" } },
        { "jpeg_arithmetic_coded",
            [](const fs::path& folder) {
                return writeGoodJpeg(folder / "arith.jpg", 16, 10, { .arithmetic = true });
            },
            kConverted, 0, { "jpeg 16x10" } },
        { "jpeg_arithmetic_coded_progressive",
            [](const fs::path& folder) {
                return writeGoodJpeg(
                    folder / "arith_prog.jpg", 16, 10, { .progressive = true, .arithmetic = true });
            },
            kConverted, 0, { "jpeg 16x10" } },
        { "jpeg_16_bit_tables",
            [](const fs::path& folder) {
                return writeGoodJpeg(
                    folder / "wide_tables.jpg", 16, 10, { .quality = 5, .wideTables = true });
            },
            kConverted, 0, { "jpeg 16x10" } },
        { "jpeg_more_scans_than_its_size_allows",
            [](const fs::path& folder) {
                // A 24 x 24 progressive JPEG has its last scan repeated 90 times and its declared
                // size raised to 16384 x 4096; the row expects the load to fail within the memory
                // limit.
                const Bytes progressive = fixtures::makeJpeg(
                    { .width = 24, .height = 24, .encoding = { .progressive = true } });
                return writeBytes(folder / "scans.jpg",
                    fixtures::jpegWithDeclaredSize(
                        fixtures::jpegWithRepeatedLastScan(progressive, 90), 16384, 4096));
            },
            kNotLoaded, 1, {} },
        { "jpeg_12_bit",
            [](const fs::path& folder) {
                // Sample precision changed to 12 bits, which the row expects to be refused.
                return writeBytes(folder / "twelve_bit.jpg",
                    fixtures::jpegWithPrecision(
                        fixtures::makeJpeg({ .width = 16, .height = 10 }), 12));
            },
            kNotLoaded, 1, {} },
        { "folder_named_like_an_image",
            [](const fs::path& folder) {
                // A directory carrying an image extension.
                fs::create_directory(folder / "album.gif");
                return (folder / "album.gif").string();
            },
            kNotLoaded, 1, {} },
        { "named_pipe_named_like_a_jpeg",
            [](const fs::path& folder) { return makePipe(folder / "stream.jpg"); }, kNotLoaded, 1,
            {} },
        // Without a writer, opening it would wait for ever, first while measuring the movie.
        { "named_pipe_named_like_a_gif",
            [](const fs::path& folder) { return makePipe(folder / "stream.gif"); }, kNotLoaded, 1,
            {} },
        { "endless_device_named_like_a_gif",
            [](const fs::path& folder) {
                // A link to /dev/zero, which yields zero bytes without end.
                fs::create_symlink("/dev/zero", folder / "zeros.gif");
                return (folder / "zeros.gif").string();
            },
            kNotLoaded, 1, {} },
        { "socket_named_like_a_jpeg",
            [](const fs::path& folder) { return makeSocket(folder / "socket.jpg"); }, kNotLoaded, 1,
            {} },
        { "unreadable_file",
            [](const fs::path& folder) {
                const std::string path = writeGoodJpeg(folder / "locked.jpg", 16, 10);
                // A valid JPEG with every permission removed.
                fs::permissions(path, fs::perms::none);
                return path;
            },
            kNotLoaded, 1, {} },
        { "missing_file", [](const fs::path& folder) { return (folder / "gone.gif").string(); },
            kNotLoaded, 1, {} },
        { "path_with_spaces_non_ascii_and_markup",
            [](const fs::path& folder) {
                // A valid picture whose folder and file names hold blanks, an ampersand, angle
                // brackets and non-ASCII letters; the path must pass through the project file and
                // the report unchanged.
                fs::create_directory(folder / "my pictures & <stuff>");
                return writeGoodGif(
                    folder / "my pictures & <stuff>" / "Grüße aus Köln <1>.gif", 12, 8);
            },
            kConverted, 0, { "gif 12x8" } },
        { "unsupported_extension",
            [](const fs::path& folder) { return writeGoodGif(folder / "drawing.bmp", 12, 8); },
            { "WARNING: Unsupported image type skipped.{entry}",
                "{movie} has been created with errors." },
            0, {} },
        // The name says PNG: the content must be one.
        { "gif_named_as_a_png",
            [](const fs::path& folder) { return writeGoodGif(folder / "drawing.png", 12, 8); },
            kNotLoaded, 1, {} },
        // Projects take every JPEG extension, as the window and brindlecast-cli make do.
        { "jpeg_extension_in_a_project",
            [](const fs::path& folder) { return writeGoodJpeg(folder / "photo.jpeg", 12, 8); },
            kConverted, 0, { "jpeg 12x8" } },
    };

    std::string replaced(std::string text, const std::string& name, const std::string& value)
    {
        // Each search resumes after the inserted value, so a value that contains the name is not
        // expanded again.
        for (auto at = text.find(name); at != std::string::npos;
             at = text.find(name, at + value.size()))
            text.replace(at, name.size(), value);
        return text;
    }

    class BadInputMatrix : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // Each test gets a first 24 x 16 GIF and a last 20 x 12 JPEG around the entries under
            // test, so the movie's first and last frames show that the good pictures survived.
            images = scratch.makeFolder("images");
            output = scratch.makeFolder("out");
            first = writeGoodGif(images / "first.gif", 24, 16);
            last = writeGoodJpeg(images / "last.jpg", 20, 12);
        }

        ScratchFolder scratch;
        fs::path images;
        fs::path output;
        std::string first;
        std::string last;
    };

    TEST_F(BadInputMatrix, EachBadEntryIsReportedAndTheOthersAreConverted)
    {
        for (const BadEntryRow& row : kRows) {
            SCOPED_TRACE(row.name);
            // Each row has its own folder, project and movie name, so rows do not see each other's
            // files.
            const fs::path folder = scratch.makeFolder(std::string("rows/") + row.name);
            const std::string entry = row.make(folder);
            const std::string movie = (output / (std::string(row.name) + ".swf")).string();
            const fs::path project
                = writeProject(folder / "project.imx", makeProject({ first, entry, last }, movie));

            const CliOutcome run = runCli({ .arguments = { "convert", project.string() } });

            ASSERT_TRUE(run.exited) << run.describe();
            // A movie created without one of its pictures ends the run with status 1 too.
            const bool withErrors = row.report.back().ends_with("has been created with errors.");
            // For unsupported_extension the row lists status 0, yet its report ends with "created
            // with errors.", so 1 is expected.
            EXPECT_EQ(run.exitStatus, withErrors ? 1 : row.exitStatus) << run.describe();
            std::vector<std::string> report;
            for (const std::string& line : row.report)
                report.push_back(std::string(kDateStamp) + " - "
                    + replaced(replaced(line, "{entry}", entry), "{movie}", movie));
            EXPECT_EQ(run.outLines(), report) << run.describe();
            // peakKiB counts KiB, so the byte limit is divided by 1024 before comparing.
            EXPECT_LT(run.peakKiB, static_cast<long>(kMemoryLimitBytes / 1024));
            // The reason for a failed picture goes to standard error and names its file.
            if (row.exitStatus != 0)
                EXPECT_NE(run.err.find(entry), std::string::npos) << run.describe();

            const auto read = swfread::readSwfFile(movie);
            ASSERT_TRUE(read) << read.error().detail;
            // Expected frames: the first GIF, the row's own pictures, then the last JPEG.
            std::vector<std::string> pictures = { "gif 24x16" };
            pictures.insert(pictures.end(), row.pictures.begin(), row.pictures.end());
            pictures.push_back("jpeg 20x12");
            EXPECT_EQ(picturesPerFrame(read.value()), pictures);
        }
    }

    // The same entries all in one project, in the modes that write a movie per picture and an
    // image library: every bad one is reported, the good ones are written.
    TEST_F(BadInputMatrix, EveryBadEntryTogetherInTheOtherModes)
    {
        const fs::path folder = scratch.makeFolder("together");
        std::vector<std::string> entries = { first };
        // Entries keep the order of kRows between first and last, so row i's entry is entries[i +
        // 1].
        for (const BadEntryRow& row : kRows)
            entries.push_back(row.make(folder));
        entries.push_back(last);

        // Mode 1 writes one movie per picture and mode 2 an image library.
        for (const int mode : { 1, 2 }) {
            SCOPED_TRACE(mode == 1 ? "one movie per picture" : "image library");
            const std::string library = (output / "library.swf").string();
            const fs::path project = writeProject(folder / ("mode" + std::to_string(mode) + ".imx"),
                makeProject(entries, library, mode));

            const CliOutcome run = runCli({ .arguments = { "convert", project.string() } });

            ASSERT_TRUE(run.exited) << run.describe();
            // Some entries fail in both modes, so the run ends with status 1.
            EXPECT_EQ(run.exitStatus, 1) << run.describe();
            std::vector<std::string> failed;
            for (const std::string& line : run.outLines())
                if (line.find("ERROR:500 File Not Found.") != std::string::npos)
                    failed.push_back(line.substr(line.find('.') + 1));
            std::vector<std::string> expectedFailed;
            for (std::size_t i = 0; i < kRows.size(); ++i)
                if (kRows[i].exitStatus != 0)
                    expectedFailed.push_back(entries[i + 1]);
            EXPECT_EQ(failed, expectedFailed) << run.describe();
            if (mode == 2) {
                // The library must still export the good pictures, the first and last, under their
                // names.
                const auto read = swfread::readSwfFile(library);
                ASSERT_TRUE(read) << read.error().detail;
                const auto exported = exportedPictures(read.value());
                ASSERT_FALSE(exported.empty());
                EXPECT_EQ(exported.front(), "first: gif 24x16");
                EXPECT_EQ(exported.back(), "last: jpeg 20x12");
            } else {
                // In mode 1 each movie is written next to its picture, named after it.
                EXPECT_TRUE(swfread::readSwfFile(images / "first.swf"));
                EXPECT_TRUE(swfread::readSwfFile(images / "last.swf"));
            }
        }
    }

    struct ProjectFormRow {
        const char* name;
        LineEnds ends;
    };

    TEST_F(BadInputMatrix, ProjectFilesWithEitherLineEndsConvertAlike)
    {
        // The same two-picture project is written once with Windows line ends and once with Unix
        // line ends; both must give the same single report line and the same movie.
        for (const ProjectFormRow& row : { ProjectFormRow { "windows", LineEnds::Windows },
                 ProjectFormRow { "unix", LineEnds::Unix } }) {
            SCOPED_TRACE(row.name);
            const std::string movie = (output / (std::string(row.name) + ".swf")).string();
            const fs::path project = writeProject(scratch / (std::string(row.name) + ".imx"),
                makeProject({ first, last }, movie), row.ends);

            const CliOutcome run = runCli({ .arguments = { "convert", project.string() } });

            ASSERT_TRUE(run.exited) << run.describe();
            EXPECT_EQ(run.exitStatus, 0) << run.describe();
            EXPECT_EQ(run.outLines(),
                std::vector<std::string> {
                    std::string(kDateStamp) + " - " + movie + " has been created successfully." });
            const auto read = swfread::readSwfFile(movie);
            ASSERT_TRUE(read) << read.error().detail;
            EXPECT_EQ(picturesPerFrame(read.value()),
                (std::vector<std::string> { "gif 24x16", "jpeg 20x12" }));
        }
    }

    TEST_F(BadInputMatrix, EmptyProjectFileIsRefusedAndWritesNothing)
    {
        const fs::path project = scratch / "empty.imx";
        // A zero-byte project file.
        writeFile(project, "");

        const CliOutcome run = runCli({ .arguments = { "convert", project.string() } });

        ASSERT_TRUE(run.exited) << run.describe();
        // Status 2, unlike the 1 for a movie made with errors, marks a project that could not be
        // read; nothing goes to standard output.
        EXPECT_EQ(run.exitStatus, 2) << run.describe();
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "brindlecast-cli: Invalid File Format :\n" + project.string() + "\n");
        // The output folder stays empty, so no movie was started.
        EXPECT_EQ(ScratchFolder::listing(output), std::vector<std::string> {});
    }

} // namespace
} // namespace brindlecast::reliability
