/*
 * Tests LoadProjectFile, which reads a project file into both the current and the saved record and
 * returns a result whose message LoadMessage gives. An accepted file fills both records with the
 * same stored fields and clears current.untouched; a refused or unreadable file returns an error
 * and leaves both records as they were. The table of accepted texts pins the reading rules: tags
 * match case exactly, the first element of a name wins, text is kept raw with its blanks, missing
 * elements load "0" or 0, and unreadable numbers fall back to their defaults. Relative image paths
 * resolve against the project's folder, not the working folder.
 */
#include "project/ProjectFileReader.h"

#include "FileBytes.h"
#include "ProjectExpectations.h"
#include "TempFolder.h"
#include "project/ProjectComparison.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

using namespace brindlecast;
using brindlecast::testsupport::TempFolder;
using brindlecast::testsupport::writeFile;

namespace
{

// The root's opening tag and program id, then by default the version line; the version tests pass
// another line or none.
std::string Header(const std::string& version = "<filever>1.0</filever>\r\n")
{
    return "<brindlecastproject>\r\n<prgid>VAQ1000</prgid>\r\n" + version;
}

// A complete version 1.0 file around `body`, closed by the root's closing tag.
std::string ProjectFileText(const std::string& body)
{
    return Header() + body + "</brindlecastproject>\r\n";
}

// What a file without any option element loads: "0" texts and 0 numbers.
Project AllElementsMissing()
{
    // Fields not set here keep their Project defaults, so the image list stays empty and the flags
    // stay off.
    Project record;
    record.fileName = "0";
    record.outputName = "0";
    record.actionType = 0;
    record.frameRate = 0;
    record.imageDelay = 0;
    record.link = "0";
    record.linkTarget = "0";
    record.backgroundColor = 0;
    return record;
}

// A file of another version, or with none, still loads; its message is this text followed by the
// version read, which is empty when there is none.
const std::string kVersionMessageStart
    = "The Version of the file you are trying to load does not match current version.\r\n"
      "Unexpected results may occur.\r\n"
      "Current File Format Version:1.0\r\n"
      "Loaded File Format Version:";

// One accepted file text and the record it must give.
struct AcceptedCase {
    const char* name;
    std::string text;
    std::function<void(Project&)> expect; // changes AllElementsMissing() into the result
    // "1.0" expects no message; any other value, "" included, expects the version message ending
    // in it.
    std::string versionRead = "1.0";
};

// Each expectation edits AllElementsMissing(). "Default project as written" holds every element a
// new project writes, so it becomes Project() as a whole, while a file with no option elements
// leaves the record as it is.
const AcceptedCase kAccepted[] = {
    { "default project as written",
        ProjectFileText(
            "<name>untitled.imx</name>\r\n<output>untitled.swf</output>\r\n<type>0</type>\r\n"
            "<framerate>12</framerate>\r\n<delay>1</delay>\r\n"
            "<link></link>\r\n<target>_blank</target>\r\n"
            "<backgroundcolor>16777215</backgroundcolor>\r\n<imagelist>\r\n</imagelist>\r\n"),
        [](Project& r) { r = Project(); } },
    // New projects have no link now; a file that holds one keeps it.
    { "a project holding a link",
        ProjectFileText(
            "<name>untitled.imx</name>\r\n<output>untitled.swf</output>\r\n<type>0</type>\r\n"
            "<framerate>12</framerate>\r\n<delay>1</delay>\r\n"
            "<link>http://www.example.com/brindlecast/</link>\r\n<target>_blank</target>\r\n"
            "<backgroundcolor>16777215</backgroundcolor>\r\n<imagelist>\r\n</imagelist>\r\n"),
        [](Project& r) {
            // Project() has an empty link, so the link read from the file is set on top.
            r = Project();
            r.link = "http://www.example.com/brindlecast/";
        } },
    { "no option elements", ProjectFileText(""), [](Project&) {} },
    { "empty numbers take their defaults",
        ProjectFileText("<type></type><framerate></framerate><delay></delay>"
                        "<backgroundcolor></backgroundcolor>"),
        [](Project& r) {
            // Empty text takes a fixed default per element: frame rate 12, delay 12 rather than
            // the 1 a new project writes, and colour 16777215; the action type's default is the 0
            // already there.
            r.frameRate = 12;
            r.imageDelay = 12;
            r.backgroundColor = 16777215;
        } },
    { "malformed numbers take their defaults",
        ProjectFileText("<type>two</type><framerate>1.5</framerate><delay>abc</delay>"
                        "<backgroundcolor>#FFFFFF</backgroundcolor>"),
        [](Project& r) {
            r.frameRate = 12;
            r.imageDelay = 12;
            r.backgroundColor = 16777215;
        } },
    { "signed numbers",
        ProjectFileText("<type>-1</type><framerate>+30</framerate><delay>-2</delay>"),
        [](Project& r) {
            // Both signs are read, "+30" as 30, and negative values are kept as they are.
            r.actionType = -1;
            r.frameRate = 30;
            r.imageDelay = -2;
        } },
    { "numbers beyond 32 bits take their defaults",
        ProjectFileText(
            "<framerate>2147483648</framerate><backgroundcolor>-2147483649</backgroundcolor>"),
        [](Project& r) {
            // 2147483648 is one past the largest 32-bit signed value and -2147483649 one below the
            // smallest, so both fall back like malformed text.
            r.frameRate = 12;
            r.backgroundColor = 16777215;
        } },
    { "capital tags count as missing",
        ProjectFileText("<LINK>http://x/</LINK><FrameRate>5</FrameRate><Target>_top</Target>"),
        [](Project&) {} },
    { "texts kept with their blanks",
        ProjectFileText("<name> /home/ann/my project.imx </name><target>\t_top </target>"),
        [](Project& r) {
            // Texts are not trimmed: leading and trailing blanks, a tab included, stay.
            r.fileName = " /home/ann/my project.imx ";
            r.linkTarget = "\t_top ";
        } },
    { "ampersands and angle brackets read unchanged",
        ProjectFileText("<link>http://x/?a=1&b=<2></link><imagelist><image>/p/a&b<c>.gif</image>"
                        "</imagelist>"),
        [](Project& r) {
            // No entity decoding: text runs raw up to the closing tag, so "&" and "<2>" survive,
            // and the image path keeps its brackets.
            r.link = "http://x/?a=1&b=<2>";
            r.images = { "/p/a&b<c>.gif" };
        } },
    { "image paths keep their blanks",
        ProjectFileText("<imagelist>\r\n<image> /p/a b.gif </image>\r\n</imagelist>\r\n"),
        [](Project& r) { r.images = { " /p/a b.gif " }; } },
    { "image list without image elements", ProjectFileText("<imagelist>\r\n</imagelist>\r\n"),
        [](Project&) {} },
    { "leftover text in the image list gives 0 entries",
        ProjectFileText("<imagelist>\r\n<image>/p/a.gif</image>\r\nleftover\r\n</imagelist>\r\n"),
        [](Project& r) {
            // The leftover "leftover" between line breaks has eight characters, which the image
            // list turns into two "0" entries after the real one.
            r.images = { "/p/a.gif", "0", "0" };
        } },
    { "first element of a name wins", ProjectFileText("<name>/a.imx</name><name>/b.imx</name>"),
        [](Project& r) { r.fileName = "/a.imx"; } },
    { "closing tag before opening gives empty text", ProjectFileText("</target>x<target>"),
        [](Project& r) { r.linkTarget = ""; } },
    { "elements after the root are ignored",
        Header() + "</brindlecastproject>\r\n<name>/outside.imx</name>\r\n<delay>3</delay>",
        [](Project&) {} },
    { "header elements count anywhere in the file",
        "<brindlecastproject><delay>3</delay></brindlecastproject>"
        "<filever>1.0</filever><prgid>VAQ1000</prgid>",
        [](Project& r) { r.imageDelay = 3; } },
    { "other version loads after the message",
        Header("<filever>2.0</filever>") + "<delay>4</delay></brindlecastproject>",
        [](Project& r) { r.imageDelay = 4; }, "2.0" },
    { "missing version loads after the message",
        Header("") + "<delay>4</delay></brindlecastproject>", [](Project& r) { r.imageDelay = 4; },
        "" },
    { "browser animation as written",
        ProjectFileText(
            "<backgroundcolor>255</backgroundcolor>\r\n<animation>browser</animation>\r\n"
            "<imagelist>\r\n</imagelist>\r\n"),
        [](Project& r) {
            r.backgroundColor = 255;
            r.browserAnimation = true;
        } },
    { "exact timing as written",
        ProjectFileText("<animation>browser</animation>\r\n<timing>exact</timing>\r\n"
                        "<imagelist>\r\n</imagelist>\r\n"),
        [](Project& r) {
            r.browserAnimation = true;
            r.exactTiming = true;
        } },
    { "exact timing is read without browser animation too",
        ProjectFileText("<timing>exact</timing>"), [](Project& r) { r.exactTiming = true; } },
    { "any other timing value is the default",
        ProjectFileText(
            "<timing>Exact</timing><timing>exact</timing><animation>browser</animation>"),
        [](Project& r) { r.browserAnimation = true; } },
    { "timing text inside an image path leaves the option off",
        ProjectFileText("<imagelist><image>/p/<timing>exact</timing>.gif</image></imagelist>"),
        [](Project& r) { r.images = { "/p/<timing>exact</timing>.gif" }; } },
    { "lossy picture options as written",
        ProjectFileText("<webpquality>40</webpquality>\r\n<webp>lossless</webp>\r\n<imagelist>\r\n"
                        "</imagelist>\r\n"),
        [](Project& r) {
            // 40 replaces the default quality; "lossless" is the value that turns its option on,
            // while "Lossless" leaves it off, as a later case shows.
            r.lossyQuality = 40;
            r.losslessPictures = true;
        } },
    { "stop at the last frame as written", ProjectFileText("<end>stop</end>"),
        [](Project& r) { r.stopAtEnd = true; } },
    { "any other end value loops", ProjectFileText("<end>Stop</end><end>loop</end>"),
        [](Project&) {} },
    { "every picture lossy as written", ProjectFileText("<pictures>lossy</pictures>"),
        [](Project& r) { r.lossyPictures = true; } },
    { "an unreadable quality and any other lossy value are the defaults",
        ProjectFileText("<webpquality>high</webpquality><webp>Lossless</webp>"), [](Project&) {} },
    { "a quality without its closing tag is the default, not the worst",
        ProjectFileText("<webpquality>30\r\n<webp>lossless</webp>\r\n<imagelist></imagelist>"),
        [](Project& r) { r.losslessPictures = true; } },
    { "a quality whose closing tag is past the image list is the default",
        ProjectFileText(
            "<webpquality>30<imagelist><image>/p/a</webpquality>.png</image></imagelist>"),
        [](Project& r) { r.images = { "/p/a</webpquality>.png" }; } },
    { "lossy option texts inside an image path leave the defaults",
        ProjectFileText("<imagelist><image>/p/<webpquality>5</webpquality><webp>lossless</webp>.png"
                        "</image></imagelist>"),
        [](Project& r) {
            // Option texts inside an image path set no option and stay part of the path, as in the
            // timing and animation cases.
            r.images = { "/p/<webpquality>5</webpquality><webp>lossless</webp>.png" };
        } },
    { "any other animation value is the default",
        ProjectFileText("<animation>Browser</animation><animation>browser</animation>"),
        [](Project&) {} },
    { "animation text inside an image path leaves the option off",
        ProjectFileText(
            "<imagelist><image>/p/<animation>browser</animation>.gif</image></imagelist>"),
        [](Project& r) { r.images = { "/p/<animation>browser</animation>.gif" }; } },
    { "version with only its opening tag counts as missing",
        Header("<filever>1.0") + "</brindlecastproject>", [](Project&) {}, "" },
};

} // namespace

// For each accepted text, both records must end up with the same stored fields. current starts as
// a new project and saved as DistinctRecord, so any field the load did not write shows up as a
// mismatch.
TEST(ProjectFileReader, AcceptedFilesFillBothRecords)
{
    TempFolder folder;
    const std::string path = folder.file("case.imx");
    for (const AcceptedCase& c : kAccepted) {
        SCOPED_TRACE(c.name);
        writeFile(path, c.text);
        Project current;
        Project saved = DistinctRecord();
        Project want = AllElementsMissing();
        c.expect(want);
        // Relative entries are taken from the project's folder (tested on their own below).
        for (std::string& image : want.images)
            if (!image.empty() && image.front() != '/')
                image = folder.file(image);

        const Result<LoadedProject> loaded = LoadProjectFile(path, current, saved);

        // Ends the whole test at the first text refused, not only this case.
        ASSERT_TRUE(loaded.ok()) << loaded.error().detail;
        if (c.versionRead == "1.0")
            EXPECT_EQ(LoadMessage(loaded), "");
        else
            EXPECT_EQ(LoadMessage(loaded), kVersionMessageStart + c.versionRead);
        ExpectSameStoredFields(current, want);
        ExpectSameStoredFields(saved, want);
        // A load clears untouched even when the file holds exactly a new project's values.
        EXPECT_FALSE(current.untouched);
    }
}

// A refused file gives ProjectRefused and must leave both records exactly as they were, untouched
// flag included: current is a distinct record with untouched set, and saved is a new project.
TEST(ProjectFileReader, RefusedFilesChangeNeitherRecord)
{
    struct Case {
        const char* name;
        std::string text;
        std::string messageAfterPath = ""; // "" for the refusal of a file that is no project
    };
    std::string imageFlood;
    // Runs one past kMaxProjectImages, so the count is the first one refused.
    for (std::size_t entry = 0; entry <= kMaxProjectImages; ++entry)
        imageFlood += "<image>"; // each unclosed tag counts as an entry
    const Case cases[] = {
        { "empty file", "" },
        { "missing program id",
            "<brindlecastproject>\r\n<filever>1.0</filever>\r\n<name>/a.imx</name>\r\n"
            "</brindlecastproject>\r\n" },
        { "wrong program id",
            "<brindlecastproject>\r\n<prgid>VAQ1001</prgid>\r\n</brindlecastproject>\r\n" },
        { "program id with blanks",
            "<brindlecastproject>\r\n<prgid> VAQ1000</prgid>\r\n</brindlecastproject>\r\n" },
        { "program id without closing tag",
            "<brindlecastproject>\r\n<prgid>VAQ1000\r\n</brindlecastproject>\r\n" },
        { "no root element", "<prgid>VAQ1000</prgid>\r\n<name>/a.imx</name>\r\n" },
        { "empty root", "<brindlecastproject></brindlecastproject><prgid>VAQ1000</prgid>" },
        { "root never closed", Header() + "<name>/a.imx</name>\r\n" },
        { "capital root",
            "<BRINDLECASTPROJECT>\r\n<prgid>VAQ1000</prgid>\r\n</BRINDLECASTPROJECT>\r\n" },
        { "more images than a project takes",
            Header() + "<imagelist>" + imageFlood + "</imagelist>\r\n</brindlecastproject>\r\n",
            ": holds more than 65535 images; a project takes at most 65535" },
    };
    TempFolder folder;
    const std::string path = folder.file("refused.imx");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path, c.text);
        Project current = DistinctRecord();
        // Set so that a refusal that cleared it would show.
        current.untouched = true;
        Project saved;

        const Result<LoadedProject> loaded = LoadProjectFile(path, current, saved);

        ASSERT_FALSE(loaded.ok());
        EXPECT_EQ(loaded.error().code, ErrorCode::ProjectRefused);
        // A file that is no project gives "Invalid File Format :", a line break and the path; the
        // image-count refusal gives the path followed by its reason.
        EXPECT_EQ(LoadMessage(loaded),
            c.messageAfterPath.empty() ? "Invalid File Format :\r\n" + path
                                       : path + c.messageAfterPath);
        Project wantCurrent = DistinctRecord();
        wantCurrent.untouched = true;
        ExpectSameRecord(current, wantCurrent);
        ExpectSameRecord(saved, Project());
    }
}

// A file that cannot be opened, or is too large, gives its own error code and a message naming the
// quoted path and the cause. Both records, set to DistinctRecord, stay as they were.
TEST(ProjectFileReader, UnreadableFilesNameThePathAndChangeNeitherRecord)
{
    TempFolder folder;
    const std::string tooLarge = folder.file("large.imx");
    // kProjectFileSizeLimit spaces inside a well-formed file make it larger than the limit by its
    // header and closing tag, so only its size can refuse it.
    writeFile(tooLarge, ProjectFileText(std::string(kProjectFileSizeLimit, ' ')));
    const struct {
        const char* name;
        std::string path;
        ErrorCode code;
        std::string cause;
    } cases[] = {
        { "missing file", folder.file("missing.imx"), ErrorCode::FileNotOpened,
            "No such file or directory" },
        { "folder", folder.path().string(), ErrorCode::FileNotOpened, "it is a folder" },
        { "larger than any project", tooLarge, ErrorCode::FileTooLarge,
            "it is larger than " + std::to_string(kProjectFileSizeLimit) + " bytes" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Project current = DistinctRecord();
        Project saved = DistinctRecord();

        const Result<LoadedProject> loaded = LoadProjectFile(c.path, current, saved);

        ASSERT_FALSE(loaded.ok());
        EXPECT_EQ(loaded.error().code, c.code);
        EXPECT_EQ(LoadMessage(loaded), "Could not read \"" + c.path + "\": " + c.cause);
        ExpectSameRecord(current, DistinctRecord());
        ExpectSameRecord(saved, DistinctRecord());
    }
}

namespace
{

// Works in `folder` until the end of the scope.
class WorkingFolder
{
public:
    // The folder in use is read before the switch, so the destructor can go back to it.
    explicit WorkingFolder(const std::filesystem::path& folder)
        : before(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    // Going back in the destructor also runs when an ASSERT leaves the test early, so later tests
    // start in the folder they expect.
    ~WorkingFolder() { std::filesystem::current_path(before); }
    // Not copyable, so only one object ever switches back.
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path before;
};

} // namespace

// A project moved or shipped with its pictures finds them wherever the program was started,
// also when the project itself is named relative to the working folder.
TEST(ProjectFileReader, RelativeImagePathsComeFromTheProjectFolder)
{
    TempFolder folder;
    std::filesystem::create_directories(folder / "work");
    std::filesystem::create_directories(folder / "shows");
    // The list holds a plain name, a subfolder with a blank, a path up out of the project folder,
    // an absolute path with "." and ".." parts, and an empty entry.
    writeFile(folder.file("shows/p.imx"),
        ProjectFileText(
            "<imagelist>\r\n<image>a.gif</image>\r\n<image>pics/b b.jpg</image>\r\n"
            "<image>../c.gif</image>\r\n<image>/abs/./x/../d.gif</image>\r\n<image></image>\r\n"
            "</imagelist>\r\n"));
    // The folder as the project was named, joined to the working folder when relative; every
    // path without "." or ".." parts, so that renaming a folder named on the way hides nothing.
    const std::string projectFolder = folder.file("shows/");
    // Once by absolute path, and once as "../shows/p.imx", which reaches the same file from the
    // work folder set below.
    for (const std::string& projectPath :
        { folder.file("shows/p.imx"), std::string("../shows/p.imx") }) {
        SCOPED_TRACE(projectPath);
        // "../c.gif" from shows lands in the temporary folder itself. "/abs/./x/../d.gif" reduces
        // to "/abs/d.gif" although /abs need not exist. The empty entry stays empty rather than
        // becoming the folder.
        const std::vector<std::string> want = { projectFolder + "a.gif",
            projectFolder + "pics/b b.jpg", folder.file("c.gif"), "/abs/d.gif", "" };
        // Set inside the loop, so each pass starts in work and goes back at its end.
        const WorkingFolder working(folder / "work");
        Project current;
        Project saved;
        ASSERT_TRUE(LoadProjectFile(projectPath, current, saved).ok());
        EXPECT_EQ(current.images, want);
        EXPECT_EQ(saved.images, want);
        // Both records get the same resolved paths, so a freshly loaded project does not count as
        // changed.
        EXPECT_FALSE(IsProjectModified(current, saved));
    }
}

// The project shipped with the sample images names each of them, relative to itself.
TEST(ProjectFileReader, SampleProjectFindsEveryPictureFromAnotherFolder)
{
    const std::filesystem::path samples = BRINDLECAST_SAMPLES_DIR;
    // Every picture file in the samples folder, found by extension, is what the sample project
    // must name.
    std::set<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(samples))
        if (const auto extension = entry.path().extension(); extension == ".gif"
            || extension == ".jpg" || extension == ".png" || extension == ".webp")
            pictures.insert(entry.path());
    ASSERT_FALSE(pictures.empty());

    TempFolder elsewhere;
    // An empty folder as working folder, so names relative to it cannot find the pictures by
    // chance.
    const WorkingFolder working(elsewhere.path());
    Project current;
    Project saved;
    const Result<LoadedProject> loaded
        = LoadProjectFile((samples / "samples.imx").string(), current, saved);
    ASSERT_TRUE(loaded.ok());
    // No message, so the sample project is of the current version.
    ASSERT_EQ(LoadMessage(loaded), "");
    std::set<std::filesystem::path> named;
    for (const std::string& image : current.images) {
        EXPECT_TRUE(std::filesystem::is_regular_file(image)) << image;
        // Canonical forms make different spellings of one file compare equal.
        named.insert(std::filesystem::weakly_canonical(image));
    }
    std::set<std::filesystem::path> wanted;
    for (const auto& picture : pictures)
        wanted.insert(std::filesystem::weakly_canonical(picture));
    // Sets make this exact both ways: no picture is left out, and nothing is named that is not in
    // the folder.
    EXPECT_EQ(named, wanted);
}
