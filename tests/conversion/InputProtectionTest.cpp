// A run never writes a movie over its own pictures or its project file, however the movie's
// name leads there: that movie gets its ERROR:400 line and the cause, and the file stays.
#include "FileBytes.h"
#include "PackingModeTest.h"
#include "conversion/ConversionModes.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using namespace brindlecast;
using fixtures::GifFixture;
using fixtures::JpegFixture;
namespace fs = std::filesystem;

namespace
{

// Writes a JPEG and a one-frame GIF as the project's pictures. It also writes a plain-text project
// file named show.swf, so a movie named "show" would land on it.
class InputProtection : public PackingModeTest
{
protected:
    InputProtection()
    {
        photo = folder.writeJpeg("photo.jpg", fixtures::makeJpeg(JpegFixture { 32, 24 }));
        logo = folder.writeGif("logo.gif", GifFixture::animation(8, 8, 1, 4));
        project.images = { photo, logo };
        host.projectFile = folder.file("show.swf");
        testsupport::writeFile(host.projectFile, "the project file");
    }

    // The refusal line has the movie's full path appended straight after the message, with no
    // space.
    static std::string refused(const std::string& movie)
    {
        return "D - ERROR:400 Could Not Write Movie." + movie;
    }

    std::string photo;
    std::string logo;
};

// One way a movie's name can lead to an input file. actionType is the mode the run uses for that
// case.
struct Collision {
    const char* name;
    int actionType;
    // Makes the surroundings and gives the project's output.
    std::function<std::string(const TempFolder&, std::vector<std::string>& images)> prepare;
    const char* movie; // the movie refused, in the folder
    // The reason expected in the host's single recorded failure.
    const char* cause;
};

} // namespace

TEST_F(InputProtection, MovieOverAnInputIsRefusedAndTheRestWritten)
{
    const Collision collisions[] = {
        { "the project file named as the movie", 0,
            [](const TempFolder&, std::vector<std::string>&) { return std::string("show"); },
            "show.swf", "it is the project file" },
        { "the library named as the project file", 2,
            [](const TempFolder& f, std::vector<std::string>&) { return f.file("./sub/../show"); },
            "show.swf", "it is the project file" },
        { "the user's own link to a picture", 0,
            [](const TempFolder& f, std::vector<std::string>&) {
                // A symbolic link named like a movie: the check has to follow it to the photo
                // instead of comparing names.
                fs::create_symlink(f.file("photo.jpg"), f.file("link.swf"));
                return std::string("link");
            },
            "link.swf", "it is one of the pictures converted" },
        { "a hard link to a picture", 2,
            [](const TempFolder& f, std::vector<std::string>&) {
                // Two different names for the logo's file, so comparing names alone would not
                // refuse it.
                fs::create_hard_link(f.file("logo.gif"), f.file("same.swf"));
                return std::string("same.swf");
            },
            "same.swf", "it is one of the pictures converted" },
        { "a listed file of another type", 0,
            [](const TempFolder& f, std::vector<std::string>& images) {
                // Listing a .swf file as a picture makes it an input, even though it is no image.
                testsupport::writeFile(f.file("notes.swf"), "listed");
                images.push_back(f.file("notes.swf"));
                return std::string("notes");
            },
            "notes.swf", "it is one of the pictures converted" },
    };
    for (const Collision& c : collisions) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh host and image list. prepare may have appended to the
        // images, and the previous case left a failure recorded.
        host = RecordingHost();
        host.outputFolder = folder.withSlash();
        host.projectFile = folder.file("show.swf");
        project.images = { photo, logo };
        project.actionType = c.actionType;
        project.outputName = c.prepare(folder, project.images);
        const std::string movie = folder.file(c.movie);
        // The file is read before the run so that the test can show it unchanged afterwards.
        const std::string before = testsupport::readFile(movie);

        const auto lines = ConvertProject(project, host).Lines();

        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), refused(movie));
        ASSERT_EQ(host.failures.size(), 1u);
        EXPECT_EQ(host.failures[0], movie + ": " + c.cause + "; a run never writes over it");
        EXPECT_EQ(testsupport::readFile(movie), before);
        // The photo still begins with the JPEG start-of-image bytes, so nothing was written
        // through the link.
        EXPECT_EQ(testsupport::readFile(photo).substr(0, 2), "\xFF\xD8");
    }
}

TEST_F(InputProtection, EachImageRefusesOnlyThatPicturesMovie)
{
    project.actionType = 1;
    // The user's own link from the photo's movie name to the logo.
    fs::create_symlink(logo, folder.file("photo.swf"));
    // Only the photo's movie is refused. The logo's movie is still written, and the link itself
    // stays in place.
    const auto lines = ConvertEachImage(project, host).Lines();
    EXPECT_EQ(lines,
        (std::vector<std::string> { refused(folder.file("photo.swf")),
            "D T - " + folder.file("logo.swf") + " has been created successfully." }));
    EXPECT_EQ(testsupport::readFile(logo).substr(0, 3), "GIF");
    EXPECT_TRUE(fs::is_symlink(folder.file("photo.swf")));
}

TEST_F(InputProtection, AMovieBesideTheInputsIsWritten)
{
    // movie.swf sits beside the inputs but is none of them, so it is written with no failure.
    project.outputName = "movie";
    const auto lines = ConvertAllInOne(project, host).Lines();
    EXPECT_EQ(lines,
        (std::vector<std::string> {
            "D - " + folder.file("movie.swf") + " has been created successfully." }));
    EXPECT_TRUE(host.failures.empty());
}
