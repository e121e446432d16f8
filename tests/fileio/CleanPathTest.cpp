#include "fileio/CleanPath.h"

#include "TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

using brindlecast::fileio::CleanAbsolutePath;

TEST(CleanPath, AbsoluteWithoutDotPartsAndLinksAsNamed)
{
    const brindlecast::testsupport::TempFolder folder;
    std::filesystem::create_directories(folder.file("real/deep"));
    std::filesystem::create_directory_symlink(folder.file("real/deep"), folder.file("link"));
    const std::string cwd = std::filesystem::current_path().string();
    const struct {
        std::string path;
        std::string clean;
    } cases[] = {
        { "/a/./b/../c.png", "/a/c.png" },
        { "/a//b/", "/a/b" },
        { "/..", "/" },
        { "/", "/" },
        { "", "" },
        { "x/../y.gif", cwd + "/y.gif" },
        // The parts are words, not resolved: ".." after a link goes back to where the user
        // was, not to the link target's parent.
        { folder.file("link/../real/a.gif"), folder.file("real/a.gif") },
        { folder.file("link/./b.gif"), folder.file("link/b.gif") },
        { "/pics/pic\xff.png", "/pics/pic\xff.png" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanAbsolutePath(c.path), c.clean) << c.path;
}
