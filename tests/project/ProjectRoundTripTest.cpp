/*
 * Saves randomly generated project records to one file and loads each back, checking that every
 * stored field survives the trip. RandomRecords draws each field from a seeded Mersenne Twister,
 * so every run sees the same sequence of records. The test writes a default Project first and then
 * 99 random records over the same path. Each round saves with SaveProjectFile and loads with
 * LoadProjectFile into a current and a saved copy, then compares both copies with what was
 * written.
 */
#include "ProjectExpectations.h"
#include "TempFolder.h"
#include "fileio/CleanPath.h"
#include "project/ProjectComparison.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

using namespace brindlecast;
using brindlecast::testsupport::TempFolder;

namespace
{

// Texts with blanks, tabs, markup characters and multi-byte characters, which the file must
// carry unchanged; no closing tag can form from them.
class RandomRecords
{
public:
    // The fixed seed fixes the whole sequence, so a failing round shows up the same way on every
    // run.
    explicit RandomRecords(unsigned seed)
        : random_(seed)
    {
    }

    // The integer fields span the full int32_t range, so the file's text form must carry negative
    // and extreme values back exactly.
    Project Next()
    {
        Project record;
        record.fileName = Text();
        record.actionType = Number();
        record.frameRate = Number();
        record.imageDelay = Number();
        record.link = Text();
        record.linkTarget = Text();
        record.outputName = Text();
        record.backgroundColor = Number();
        // Zero images is possible, so an empty list is written and read too.
        const int images = Between(0, 12);
        // Absolute and clean, as the program adds them: a relative one is taken from the
        // project's folder, and "." and ".." parts are taken out when read.
        for (int i = 0; i < images; ++i)
            record.images.push_back(brindlecast::fileio::CleanAbsolutePath("/" + Text()));
        record.browserAnimation = Between(0, 1) == 1;
        record.exactTiming = Between(0, 1) == 1;
        // Half the time the default quality is kept, so both the default and an arbitrary value
        // pass through the file.
        record.lossyQuality = Between(0, 1) == 1 ? Number() : kDefaultLossyQuality;
        record.losslessPictures = Between(0, 1) == 1;
        record.stopAtEnd = Between(0, 1) == 1;
        record.lossyPictures = Between(0, 1) == 1;
        record.webPage = Between(0, 1) == 1;
        // Either empty or random text, so the reader meets both an empty element and a filled one.
        record.webPlayerUrl = Between(0, 1) == 1 ? Text() : "";
        return record;
    }

private:
    int Between(int low, int high)
    {
        // Both bounds are inclusive: Between(0, 1) yields 0 or 1, a fair coin for the boolean
        // fields.
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    std::int32_t Number()
    {
        // Draws from -2147483648 to 2147483647 inclusive.
        return std::uniform_int_distribution<std::int32_t>(std::numeric_limits<std::int32_t>::min(),
            std::numeric_limits<std::int32_t>::max())(random_);
    }

    std::string Text()
    {
        static const char* const pieces[] = { "a", "Z", "7", " ", "\t", "/", "\\", ".", ":", "_",
            "&", "<", ">", "&amp;", "\xC3\xA9", "\xE2\x82\xAC", "gif", "0" };
        std::string text;
        // A length of 0 gives an empty string, so empty text fields are part of the mix.
        const int length = Between(0, 24);
        for (int i = 0; i < length; ++i)
            text += pieces[Between(0, static_cast<int>(std::size(pieces)) - 1)];
        return text;
    }

    std::mt19937 random_;
};

} // namespace

TEST(ProjectRoundTrip, SavedRecordsLoadBackFieldByField)
{
    TempFolder folder;
    const std::string path = folder.file("round trip.imx");
    RandomRecords records(20261211);
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Round 0 uses a fresh default Project, so the defaults themselves round-trip before any
        // random record.
        const Project written = round == 0 ? Project() : records.Next();
        Project snapshot;
        // The snapshot filled by the save is not inspected here; the saved copy from the load is
        // checked instead.
        ASSERT_TRUE(SaveProjectFile(path, written, snapshot).ok());

        Project current;
        Project saved;
        const Result<LoadedProject> loaded = LoadProjectFile(path, current, saved);
        ASSERT_TRUE(loaded.ok());
        // An empty load message means the reader had nothing to warn about.
        ASSERT_EQ(LoadMessage(loaded), "");

        ExpectSameStoredFields(current, written);
        ExpectSameStoredFields(saved, written);
        // A loaded project counts as touched, unlike a new one, whose untouched flag starts true.
        EXPECT_FALSE(current.untouched);
        // Right after loading, the current and saved copies must agree, so the project shows as
        // unmodified.
        EXPECT_FALSE(IsProjectModified(current, saved));
    }
}
