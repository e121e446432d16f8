/*
 * Checks SaveProjectFile: the bytes written match ProjectFileText, and the snapshot passed in
 * receives the saved record only when the save succeeds. A failed save must leave both the folder
 * and the snapshot as they were. The cases are a plain save, replacing a file through a symbolic
 * link that has set permissions, three unwritable paths, and a write cut short by a file size
 * limit in a child process. After each save the folder listing is compared, so any leftover
 * temporary file would show up.
 */
#include "FileBytes.h"
#include "ProjectExpectations.h"
#include "RunInChild.h"
#include "TempFolder.h"
#include "project/ProjectFileWriter.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/stat.h>

using namespace brindlecast;
using brindlecast::testsupport::limitFileSize;
using brindlecast::testsupport::readFile;
using brindlecast::testsupport::runInChild;
using brindlecast::testsupport::TempFolder;
using brindlecast::testsupport::writeFile;

namespace fs = std::filesystem;

namespace
{

Project EditedProject()
{
    // Fifty long image paths make the file text large, well past the 100-byte size limit used
    // below.
    Project record = DistinctRecord();
    record.images.assign(50, "/home/ann/pictures/a picture with a long name.gif");
    return record;
}

} // namespace

TEST(ProjectSave, WritesTheFileAndTakesTheSnapshot)
{
    TempFolder folder;
    const std::string path = folder.file("p.imx");
    const Project current = EditedProject();
    Project saved;

    ASSERT_TRUE(SaveProjectFile(path, current, saved).ok());

    EXPECT_EQ(readFile(path), ProjectFileText(current));
    ExpectSameStoredFields(saved, current);
    // Only the target is left in the folder; no other entry remains beside it.
    EXPECT_EQ(folder.entries(), std::set<std::string> { "p.imx" });
}

TEST(ProjectSave, ReplacingAFileKeepsItsPermissionsAndLinks)
{
    TempFolder folder;
    const std::string real = folder.file("real.imx");
    const std::string link = folder.file("link.imx");
    writeFile(real, "earlier");
    ASSERT_EQ(chmod(real.c_str(), 0640), 0);
    // The link target is relative, resolved from the link's own folder.
    fs::create_symlink("real.imx", link);
    Project saved;

    ASSERT_TRUE(SaveProjectFile(link, EditedProject(), saved).ok());

    // The link itself must survive: the save writes through it to real.imx rather than replacing
    // the link with a regular file.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readFile(real), ProjectFileText(EditedProject()));
    struct stat status {
    };
    ASSERT_EQ(stat(real.c_str(), &status), 0);
    // The mode 0640 set before the save must carry over to the rewritten file.
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(folder.entries(), (std::set<std::string> { "link.imx", "real.imx" }));
}

TEST(ProjectSave, UnwritableTargetsReportTheErrorAndKeepTheSnapshot)
{
    TempFolder folder;
    fs::create_directory(folder.path() / "a folder.imx");
    writeFile(folder.file("plain file"), "not a folder");
    // Three paths that cannot be opened for writing, each for a different reason.
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        { "target is a folder", folder.file("a folder.imx") },
        { "folder does not exist", folder.file("missing/p.imx") },
        { "folder part is a file", folder.file("plain file/p.imx") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Project saved;

        const Result<void> result = SaveProjectFile(c.path, EditedProject(), saved);

        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().code, ErrorCode::FileNotWritten);
        // The detail must hold the path followed by ": ", so the message names the file before its
        // reason.
        EXPECT_NE(result.error().detail.find(c.path + ": "), std::string::npos)
            << result.error().detail;
        // On failure the snapshot stays a default Project.
        ExpectSameRecord(saved, Project());
        EXPECT_EQ(folder.entries(), (std::set<std::string> { "a folder.imx", "plain file" }));
        // The folder named like a project must not be written into.
        EXPECT_TRUE(fs::is_empty(folder.path() / "a folder.imx"));
    }
}

// The disk refusing the write halfway, shown with a file size limit: the earlier file must stay
// as it was, byte for byte, and no temporary file may be left behind.
TEST(ProjectSave, WriteRefusedByTheDiskKeepsTheEarlierFile)
{
    TempFolder folder;
    const std::string path = folder.file("p.imx");
    Project saved;
    // A default project is saved first, giving an earlier file to compare against byte for byte.
    ASSERT_TRUE(SaveProjectFile(path, Project(), saved).ok());
    const std::string earlier = readFile(path);

    // The size limit is set in a child process so it cannot affect the test process. The child
    // reports through its exit status: 0 when the error named the path and the snapshot kept its
    // empty image list.
    const int status = runInChild([&] {
        limitFileSize(100);
        Project snapshot;
        const Result<void> result = SaveProjectFile(path, EditedProject(), snapshot);
        const bool reported = !result.ok() && result.error().detail.find(path) != std::string::npos;
        const bool snapshotKept = snapshot.images.empty();
        return reported && snapshotKept ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "the save did not report the refused write";

    // The limit only applied inside the child, so the file can be read here as usual.
    EXPECT_EQ(readFile(path), earlier);
    EXPECT_EQ(folder.entries(), std::set<std::string> { "p.imx" });
}
