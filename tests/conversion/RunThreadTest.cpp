/*
 * Checks that conversions run on a worker thread give the same report lines and byte-identical
 * movies as a run on the test's own thread, and that the host is only called from the thread
 * running the conversion. ThreadNotingHost records the thread of each step and stamp call;
 * ConvertInto runs one mode on a copy of the project and moves its movies into a named subfolder,
 * and ExpectSameMovies compares two such subfolders file by file.
 */
#include "FileBytes.h"
#include "PackingModeTest.h"
#include "conversion/ConversionModes.h"
#include "project/Project.h"

#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>

using namespace brindlecast;
using fixtures::GifFixture;
using fixtures::JpegFixture;

namespace
{

// Notes the threads that call it.
class ThreadNotingHost : public RecordingHost
{
public:
    void ProgressStep(int position) override
    {
        Note();
        RecordingHost::ProgressStep(position);
    }
    std::string DateStamp() override
    {
        Note();
        return RecordingHost::DateStamp();
    }
    std::string DateTimeStamp() override
    {
        Note();
        return RecordingHost::DateTimeStamp();
    }

    std::set<std::thread::id> callers;

private:
    // Host calls may come from any thread the conversion uses, so the set is only changed under
    // the mutex.
    void Note()
    {
        const std::lock_guard lock(mutex);
        callers.insert(std::this_thread::get_id());
    }
    std::mutex mutex;
};

// The window runs its conversions on a worker thread, one after the other.
class RunThread : public PackingModeTest
{
protected:
    RunThread()
    {
        project.images = { folder.writeGif("anim.gif", GifFixture::animation(24, 16, 3, 16)),
            folder.writeJpeg("photo.jpg", fixtures::makeJpeg(JpegFixture { 40, 30 })),
            folder.writeGif("logo.gif", GifFixture::animation(10, 10, 1, 4)) };
        project.outputName = folder.file("movie.swf");
        project.imageDelay = 2;
    }

    // Runs the project in `mode` on the calling thread, then moves the movies it wrote into
    // the folder `into`; gives the report.
    std::vector<std::string> ConvertInto(PackingMode mode, const std::string& into)
    {
        // The mode is set on a copy, so the fixture's project stays as the constructor built it
        // for the next run.
        Project copy = project;
        copy.actionType = ActionTypeOf(mode);
        ThreadNotingHost runHost;
        const auto lines = ConvertProject(copy, runHost).Lines();
        // Run inside the worker, this expects the worker's id alone, so a host call made from
        // another thread shows up as an extra id.
        EXPECT_EQ(runHost.callers, std::set { std::this_thread::get_id() })
            << "the host was called from another thread than the run's";
        // Moving the movies out leaves the folder without earlier output before the next run
        // writes.
        folder.moveMoviesInto(into);
        return lines;
    }

    void ExpectSameMovies(const std::string& expected, const std::string& actual)
    {
        const auto names = testsupport::entryNames(folder.path() / expected);
        // Without this, two empty folders would compare equal and the check would pass having
        // compared nothing.
        EXPECT_FALSE(names.empty());
        EXPECT_EQ(testsupport::entryNames(folder.path() / actual), names);
        for (const auto& name : names)
            EXPECT_TRUE(testsupport::readFile(folder.path() / expected / name)
                == testsupport::readFile(folder.path() / actual / name))
                << actual << "/" << name;
    }
};

} // namespace

TEST_F(RunThread, TwoRunsOnAWorkerThreadWriteWhatTheMainThreadWrites)
{
    project.link = "http://example.org/";
    for (const PackingMode mode : kPackingModes) {
        // The numeric action type keeps each mode's subfolders apart, such as "main0" and
        // "first0".
        const std::string name = std::to_string(ActionTypeOf(mode));
        SCOPED_TRACE("mode " + name);
        const auto onMain = ConvertInto(mode, "main" + name);
        std::vector<std::string> first, second;
        // Two runs one after the other on the same worker show that a second run on that thread is
        // not changed by the first.
        std::thread worker([&] {
            first = ConvertInto(mode, "first" + name);
            second = ConvertInto(mode, "second" + name);
        });
        worker.join();
        EXPECT_EQ(first, onMain);
        EXPECT_EQ(second, onMain);
        ExpectSameMovies("main" + name, "first" + name);
        ExpectSameMovies("main" + name, "second" + name);
    }
}
