/*
 * Checks the two comparisons of a current project with its saved copy. ProjectsDiffer only
 * answers. IsProjectModified gives the same answer and also clears current.untouched once it sees
 * a change. Each case copies the saved record with AssignFrom, applies one edit and expects both
 * answers; the file name is the one field whose change does not count. Letter case counts in
 * texts, and order counts in the image list.
 */
#include "project/ProjectComparison.h"

#include <functional>
#include <gtest/gtest.h>

using namespace brindlecast;

TEST(ProjectComparison, AnyStoredFieldButNameCountsAsAChange)
{
    struct Case {
        const char* name;
        std::function<void(Project&)> edit;
        bool modified;
    };
    const Case cases[] = {
        { "nothing", [](Project&) {}, false },
        { "name only", [](Project& r) { r.fileName = "/home/ann/renamed.imx"; }, false },
        { "action type", [](Project& r) { r.actionType = -1; }, true },
        { "frame rate", [](Project& r) { r.frameRate = 13; }, true },
        { "image delay", [](Project& r) { r.imageDelay = 2; }, true },
        { "link in other case", [](Project& r) { r.link = "HTTP://www.example.com/brindlecast/"; },
            true },
        { "output", [](Project& r) { r.outputName = "/a.swf"; }, true },
        { "target", [](Project& r) { r.linkTarget = "_self"; }, true },
        { "background colour", [](Project& r) { r.backgroundColor = 0; }, true },
        { "browser animation", [](Project& r) { r.browserAnimation = true; }, true },
        { "exact timing", [](Project& r) { r.exactTiming = true; }, true },
        { "lossy quality", [](Project& r) { r.lossyQuality = 50; }, true },
        { "lossless pictures", [](Project& r) { r.losslessPictures = true; }, true },
        { "stop at the last frame", [](Project& r) { r.stopAtEnd = true; }, true },
        { "lossy pictures", [](Project& r) { r.lossyPictures = true; }, true },
        { "web page", [](Project& r) { r.webPage = true; }, true },
        { "web player", [](Project& r) { r.webPlayerUrl = "/ruffle/"; }, true },
        { "image added", [](Project& r) { r.images.push_back("/c.gif"); }, true },
        { "image removed", [](Project& r) { r.images.pop_back(); }, true },
        { "images swapped", [](Project& r) { std::swap(r.images[0], r.images[1]); }, true },
        { "image in other case", [](Project& r) { r.images[1] = "/B.JPG"; }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project saved;
        saved.images = { "/a.gif", "/b.jpg" };
        Project current;
        // Starting from a copy leaves the edit as the only difference.
        current.AssignFrom(saved);
        c.edit(current);

        EXPECT_EQ(ProjectsDiffer(current, saved), c.modified);
        EXPECT_TRUE(current.untouched) << "the pure comparison changes nothing";
        EXPECT_EQ(IsProjectModified(current, saved), c.modified);
        // untouched ends cleared exactly when a change was reported, and stays set for the no-edit
        // and name-only cases.
        EXPECT_EQ(current.untouched, !c.modified);
    }
}

// Reverting frameRate from 13 back to 12 makes the records equal again, so the second call reports
// no change, yet untouched stays cleared from the first.
TEST(ProjectComparison, UntouchedStaysClearedOnceAChangeWasSeen)
{
    Project saved;
    Project current;
    current.frameRate = 13;
    EXPECT_TRUE(IsProjectModified(current, saved));
    current.frameRate = 12;
    EXPECT_FALSE(IsProjectModified(current, saved));
    EXPECT_FALSE(current.untouched);
}
