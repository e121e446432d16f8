/*
 * Checks how ReadImageEntries pulls the text of each <image>...</image> pair out of an image list
 * in order, keeping blanks, duplicates and empty entries, and turning leftover text into "0"
 * entries. The cases pin the leftover rule: line breaks are dropped, and each started run of seven
 * other characters gives one "0", so "1234567" gives one and "12345678" gives two. The second
 * argument caps the count, and the last test shows where reading stops.
 */
#include "project/ImageListReader.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace brindlecast;
using Entries = std::vector<std::string>;

namespace
{
// Far above any list built here, so no case is cut short.
constexpr std::size_t kNoLimit = 1000000;
} // namespace

TEST(ImageListReader, ReadsEachImageElementInTurn)
{
    struct Case {
        const char* name;
        std::string content;
        Entries want;
    };
    const Case cases[] = {
        { "empty", "", {} },
        { "only line breaks", "\r\n", {} },
        { "one entry", "<image>/a.gif</image>", { "/a.gif" } },
        { "entries on lines", "\r\n<image>/a.gif</image>\r\n<image>/b.jpg</image>\r\n",
            { "/a.gif", "/b.jpg" } },
        { "blanks inside kept", "<image> /a b.gif\t</image>", { " /a b.gif\t" } },
        { "empty entry", "<image></image>", { "" } },
        { "duplicates kept", "<image>a</image><image>a</image>", { "a", "a" } },
        { "closed before opened", "</image>a<image>b</image>", { "", "b" } },
        { "seven leftover characters", "1234567", { "0" } },
        { "eight leftover characters", "12345678", { "0", "0" } },
        { "leftover after an entry", "<image>a</image>\r\ntail\r\n", { "a", "0" } },
        { "opening tag never closed", "<image>a", { "0", "0" } },
        { "capital tags", "<IMAGE>a</IMAGE>", { "0", "0", "0" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadImageEntries(c.content, kNoLimit), c.want);
    }
}

TEST(ImageListReader, LongRunsStayExact)
{
    const std::string leftover(70000, 'x');
    // 70000 characters in runs of seven give exactly 10000 entries, so a long leftover does not
    // drift.
    EXPECT_EQ(ReadImageEntries(leftover, kNoLimit), Entries(10000, "0"));

    std::string manyEntries;
    Entries want;
    for (int i = 0; i < 20000; ++i) {
        want.push_back("/pictures/" + std::to_string(i) + ".gif");
        manyEntries += "<image>" + want.back() + "</image>\r\n";
    }
    EXPECT_EQ(ReadImageEntries(manyEntries, kNoLimit), want);
}

// A list longer than the limit costs no more than one entry past it, whatever its length.
TEST(ImageListReader, StopsOneEntryPastTheLimit)
{
    std::string flood;
    for (int i = 0; i < 1000; ++i)
        flood += "<image>";
    // 1000 unclosed tags with a limit of 10 return 11 entries: reading stops as soon as the count
    // passes the limit.
    EXPECT_EQ(ReadImageEntries(flood, 10), Entries(11, "0"));
    // A list exactly at the limit is read in full.
    EXPECT_EQ(ReadImageEntries("<image>a</image><image>b</image>", 2), (Entries { "a", "b" }));
}
