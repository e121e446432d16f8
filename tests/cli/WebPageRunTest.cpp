#include "CliProcess.h"
#include "FileBytes.h"
#include "MovieTestSupport.h"
#include "project/ProjectFileWriter.h"

#include <gtest/gtest.h>

using brindlecast::fixtures::GifFixture;
using brindlecast::testsupport::writeFile;
namespace fs = std::filesystem;

namespace
{

bool Holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// brindlecast-cli copied into a folder of its own, with or without a web player beside it, as
// an installation with or without the web player package finds one.
class WebPageRun : public ::testing::Test
{
protected:
    WebPageRun()
    {
        folder.writeGif("a.gif", GifFixture::animation(30, 20, 2, 4));
        folder.writeGif("b.gif", GifFixture::animation(10, 40, 1, 4));
        fs::create_directories(folder / "bin");
        fs::copy_file(BRINDLECAST_BIN_DIR "/brindlecast-cli", folder / "bin/brindlecast-cli");
    }

    void installPlayer() const
    {
        fs::create_directories(folder / "bin/ruffle");
        writeFile(folder / "bin/ruffle/ruffle.js", "// player");
        writeFile(folder / "bin/ruffle/core.wasm", "\0asm");
    }

    CliRun run(const std::vector<std::string>& arguments) const
    {
        return runCli(arguments, folder.path(), folder.file("bin/brindlecast-cli"));
    }

    TempFolder folder;
};

} // namespace

// Every movie of every mode gets its page, at its own stage size; the installed player is
// copied once into each folder that lacks one, and the report says so.
TEST_F(WebPageRun, WritesAPageBesideEveryMovieAndCopiesThePlayerOncePerFolder)
{
    installPlayer();
    fs::create_directories(folder / "out");
    const CliRun each = run({ "make", "--html", "--mode", "each", "a.gif", "b.gif" });
    ASSERT_EQ(each.exitCode, 0) << each.err;
    for (const char* movie : { "a_F1", "a_F2", "b" })
        EXPECT_TRUE(Holds(each.out,
            folder.file(std::string(movie) + ".swf") + " plays in a web browser from "
                + folder.file(std::string(movie) + ".html") + ".\n"))
            << each.out;
    EXPECT_TRUE(Holds(readFile(folder / "a_F1.html"), "width: 30px; height: 20px;"));
    EXPECT_TRUE(Holds(readFile(folder / "b.html"), "width: 10px; height: 40px;"));
    EXPECT_TRUE(Holds(readFile(folder / "b.html"), "<script src=\"ruffle/ruffle.js\">"));
    const std::string copied
        = ": the web player has been copied into " + folder.file("ruffle") + ".";
    EXPECT_EQ(each.out.find(copied), each.out.rfind(copied)) << each.out;
    EXPECT_TRUE(Holds(each.out, folder.file("a_F1.swf") + copied)) << each.out;
    EXPECT_EQ(readFile(folder / "ruffle/ruffle.js"), "// player");
    EXPECT_TRUE(fs::exists(folder / "ruffle/core.wasm"));

    const CliRun library
        = run({ "make", "--html", "-m", "library", "-b", "#102030", "-o", "out/lib.swf", "a.gif" });
    ASSERT_EQ(library.exitCode, 0) << library.err;
    EXPECT_TRUE(Holds(library.out, folder.file("out/ruffle"))) << library.out;
    EXPECT_TRUE(Holds(readFile(folder / "out/lib.html"), "<title>lib</title>"));

    // A folder that has its player keeps it.
    writeFile(folder / "ruffle/ruffle.js", "// the site's own");
    const CliRun again = run({ "make", "--html", "-o", "all.swf", "a.gif" });
    EXPECT_FALSE(Holds(again.out, "copied")) << again.out;
    EXPECT_EQ(readFile(folder / "ruffle/ruffle.js"), "// the site's own");
}

// Without the player installed the pages are still written, with a warning that says how to
// get it; with --html-player the page loads it from there and nothing is copied.
TEST_F(WebPageRun, SaysHowToGetAMissingPlayerOrLoadsTheOneGiven)
{
    const CliRun missing = run({ "make", "--html", "-o", "all.swf", "a.gif" });
    EXPECT_EQ(missing.exitCode, 0) << missing.err;
    EXPECT_TRUE(Holds(missing.out,
        "WARNING: No web player in " + folder.file("ruffle")
            + ": install the brindlecast-web-player package"))
        << missing.out;
    EXPECT_TRUE(fs::exists(folder / "all.html"));

    installPlayer();
    const CliRun given = run(
        { "make", "--html-player", "https://example.com/ruffle", "-o", "given.swf", "a.gif" });
    EXPECT_EQ(given.exitCode, 0) << given.err;
    EXPECT_FALSE(Holds(given.out, "web player")) << given.out;
    EXPECT_TRUE(Holds(
        readFile(folder / "given.html"), "<script src=\"https://example.com/ruffle/ruffle.js\">"));
    EXPECT_FALSE(fs::exists(folder / "ruffle"));
}

// A project asks for its pages with its own option; convert --html asks for them for one run,
// and the project file stays as it was.
TEST_F(WebPageRun, ConvertWritesPagesWhenTheProjectOrTheCommandAsks)
{
    installPlayer();
    const auto project = [&](const std::string& name, bool webPage, const std::string& player) {
        brindlecast::Project record, saved;
        record.outputName = name + ".swf";
        record.images = { folder.file("b.gif") };
        record.webPage = webPage;
        record.webPlayerUrl = player;
        ASSERT_TRUE(brindlecast::SaveProjectFile(folder.file(name + ".imx"), record, saved).ok());
    };
    project("asks", true, "/player/");
    project("plain", false, "");
    const std::string plainBefore = readFile(folder / "plain.imx");

    const CliRun asks = run({ "convert", "asks.imx" });
    ASSERT_EQ(asks.exitCode, 0) << asks.err;
    EXPECT_TRUE(Holds(readFile(folder / "asks.html"), "<script src=\"/player/ruffle.js\">"));

    ASSERT_EQ(run({ "convert", "plain.imx" }).exitCode, 0);
    EXPECT_FALSE(fs::exists(folder / "plain.html"));
    const CliRun forced = run({ "convert", "--html", "plain.imx" });
    ASSERT_EQ(forced.exitCode, 0) << forced.err;
    EXPECT_TRUE(Holds(readFile(folder / "plain.html"), "<script src=\"ruffle/ruffle.js\">"))
        << readFile(folder / "plain.html");
    EXPECT_EQ(readFile(folder / "plain.imx"), plainBefore);
}
