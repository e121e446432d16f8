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
        { "name only", [](Project& r) { r.Name = "/home/ann/renamed.imx"; }, false },
        { "action type", [](Project& r) { r.ActionType = -1; }, true },
        { "frame rate", [](Project& r) { r.FrameRate = 13; }, true },
        { "image delay", [](Project& r) { r.ImageDelay = 2; }, true },
        { "link in other case", [](Project& r) { r.Link = "HTTP://www.example.com/brindlecast/"; },
            true },
        { "output", [](Project& r) { r.Output = "/a.swf"; }, true },
        { "target", [](Project& r) { r.Target = "_self"; }, true },
        { "background colour", [](Project& r) { r.BackgroundColor = 0; }, true },
        { "browser animation", [](Project& r) { r.BrowserAnimation = true; }, true },
        { "exact timing", [](Project& r) { r.ExactTiming = true; }, true },
        { "image added", [](Project& r) { r.Images.push_back("/c.gif"); }, true },
        { "image removed", [](Project& r) { r.Images.pop_back(); }, true },
        { "images swapped", [](Project& r) { std::swap(r.Images[0], r.Images[1]); }, true },
        { "image in other case", [](Project& r) { r.Images[1] = "/B.JPG"; }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project saved;
        saved.Images = { "/a.gif", "/b.jpg" };
        Project current;
        current.AssignFrom(saved);
        c.edit(current);

        EXPECT_EQ(ProjectsDiffer(current, saved), c.modified);
        EXPECT_TRUE(current.Untouched) << "the pure comparison changes nothing";
        EXPECT_EQ(IsProjectModified(current, saved), c.modified);
        EXPECT_EQ(current.Untouched, !c.modified);
    }
}

TEST(ProjectComparison, UntouchedStaysClearedOnceAChangeWasSeen)
{
    Project saved;
    Project current;
    current.FrameRate = 13;
    EXPECT_TRUE(IsProjectModified(current, saved));
    current.FrameRate = 12;
    EXPECT_FALSE(IsProjectModified(current, saved));
    EXPECT_FALSE(current.Untouched);
}
