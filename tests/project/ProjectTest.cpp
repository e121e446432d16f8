/*
 * Checks the defaults of a new Project, and that AssignFrom copies every stored field while
 * leaving the target's untouched flag as it was.
 */
#include "project/Project.h"

#include "ProjectExpectations.h"

#include <gtest/gtest.h>

using namespace brindlecast;

TEST(Project, StartsWithTheDefaultsOfANewProject)
{
    const Project record;
    EXPECT_EQ(record.fileName, "untitled.imx");
    EXPECT_EQ(record.actionType, 0);
    EXPECT_EQ(record.frameRate, 12);
    EXPECT_EQ(record.imageDelay, 1);
    EXPECT_TRUE(record.untouched);
    EXPECT_EQ(record.link, "");
    EXPECT_EQ(record.linkTarget, "_blank");
    EXPECT_EQ(record.outputName, "untitled.swf");
    EXPECT_TRUE(record.images.empty());
    EXPECT_EQ(record.backgroundColor, 16777215);
    EXPECT_FALSE(record.browserAnimation);
}

TEST(Project, AssignFromCopiesEverythingButUntouchedAndReplacesTheImages)
{
    const Project source = DistinctRecord();
    Project target;
    // The old images must be replaced, not added to, since ExpectSameStoredFields then compares
    // the whole image lists.
    target.images = { "/old/a.gif", "/old/b.gif", "/old/c.gif" };

    target.AssignFrom(source);

    ExpectSameStoredFields(target, source);
    // The target started untouched, as every new Project does, and AssignFrom must not clear that.
    EXPECT_TRUE(target.untouched);
}
