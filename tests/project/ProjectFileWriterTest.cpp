/*
 * Checks ProjectFileText, which turns a Project into the text of its file. Elements come in a
 * fixed order, each on its own line ending in "\r\n", with texts written unescaped and numbers as
 * signed decimals. The optional elements sit between backgroundcolor and imagelist and appear only
 * when their option is set or differs from its default, so a project that uses none keeps the
 * default layout.
 */
#include "project/ProjectFileWriter.h"

#include <gtest/gtest.h>

using namespace brindlecast;

TEST(ProjectFileWriter, DefaultProjectWritesTheFifteenLineLayout)
{
    // An exact match, so any change to a new project's file shows here; the reader's "default
    // project as written" case reads this same text back into Project().
    EXPECT_EQ(ProjectFileText(Project()),
        "<brindlecastproject>\r\n"
        "<prgid>VAQ1000</prgid>\r\n"
        "<filever>1.0</filever>\r\n"
        "<name>untitled.imx</name>\r\n"
        "<output>untitled.swf</output>\r\n"
        "<type>0</type>\r\n"
        "<framerate>12</framerate>\r\n"
        "<delay>1</delay>\r\n"
        "<link></link>\r\n"
        "<target>_blank</target>\r\n"
        "<backgroundcolor>16777215</backgroundcolor>\r\n"
        "<imagelist>\r\n"
        "</imagelist>\r\n"
        "</brindlecastproject>\r\n");
}

// The option adds one line and only when it is on, so that every other project keeps its file.
TEST(ProjectFileWriter, BrowserAnimationAddsOneElementBeforeTheImageList)
{
    Project record;
    record.browserAnimation = true;
    record.images = { "/p/a.gif" };
    // The one added line sits right before the image list, and the image line takes the path as it
    // is.
    EXPECT_EQ(ProjectFileText(record),
        "<brindlecastproject>\r\n"
        "<prgid>VAQ1000</prgid>\r\n"
        "<filever>1.0</filever>\r\n"
        "<name>untitled.imx</name>\r\n"
        "<output>untitled.swf</output>\r\n"
        "<type>0</type>\r\n"
        "<framerate>12</framerate>\r\n"
        "<delay>1</delay>\r\n"
        "<link></link>\r\n"
        "<target>_blank</target>\r\n"
        "<backgroundcolor>16777215</backgroundcolor>\r\n"
        "<animation>browser</animation>\r\n"
        "<imagelist>\r\n"
        "<image>/p/a.gif</image>\r\n"
        "</imagelist>\r\n"
        "</brindlecastproject>\r\n");
}

// Exact timing adds its own line after the animation element, again only when it is on.
TEST(ProjectFileWriter, ExactTimingAddsOneElementAfterTheAnimation)
{
    Project record;
    record.browserAnimation = true;
    record.exactTiming = true;
    const std::string text = ProjectFileText(record);
    // Found by search rather than compared whole, so only the order of these lines is pinned.
    EXPECT_NE(text.find("<backgroundcolor>16777215</backgroundcolor>\r\n"
                        "<animation>browser</animation>\r\n"
                        "<timing>exact</timing>\r\n"
                        "<imagelist>\r\n"),
        std::string::npos)
        << text;
    record.exactTiming = false;
    // With timing off no timing element is written, although browser animation is still on.
    EXPECT_EQ(ProjectFileText(record).find("<timing>"), std::string::npos);
}

// The lossy pictures' options add a line each, only when they differ from their defaults.
TEST(ProjectFileWriter, LossyPictureOptionsAddLinesOnlyWhenNotDefault)
{
    Project record;
    record.exactTiming = true;
    // 60 differs from the default quality, so its line is written.
    record.lossyQuality = 60;
    record.losslessPictures = true;
    record.lossyPictures = true;
    record.stopAtEnd = true;
    const std::string text = ProjectFileText(record);
    EXPECT_NE(text.find("<timing>exact</timing>\r\n"
                        "<webpquality>60</webpquality>\r\n"
                        "<webp>lossless</webp>\r\n"
                        "<pictures>lossy</pictures>\r\n"
                        "<end>stop</end>\r\n"
                        "<imagelist>\r\n"),
        std::string::npos)
        << text;
    const std::string defaults = ProjectFileText(Project {});
    // "<webp" also matches "<webpquality" and "<webpage", so this one search shows that none of
    // the three is in a new project's file.
    EXPECT_EQ(defaults.find("<webp"), std::string::npos) << defaults;
    EXPECT_EQ(defaults.find("<end>"), std::string::npos) << defaults;
    EXPECT_EQ(defaults.find("<pictures>"), std::string::npos) << defaults;
}

// The web page's options add a line each, only when set.
TEST(ProjectFileWriter, WebPageOptionsAddLinesOnlyWhenSet)
{
    Project record;
    record.losslessPictures = true;
    record.webPage = true;
    record.webPlayerUrl = "https://example.com/ruffle/";
    const std::string text = ProjectFileText(record);
    EXPECT_NE(text.find("<webp>lossless</webp>\r\n"
                        "<webpage>write</webpage>\r\n"
                        "<webplayer>https://example.com/ruffle/</webplayer>\r\n"
                        "<imagelist>\r\n"),
        std::string::npos)
        << text;
    const std::string defaults = ProjectFileText(Project {});
    EXPECT_EQ(defaults.find("<webpage"), std::string::npos) << defaults;
    EXPECT_EQ(defaults.find("<webplayer"), std::string::npos) << defaults;
}

TEST(ProjectFileWriter, WritesTextsUnescapedAndNumbersSigned)
{
    Project record;
    // "&" and "<x>" go out as they are; the reader's case for ampersands and angle brackets reads
    // such text back unchanged.
    record.fileName = " /home/ann/a&b.imx";
    record.outputName = "/out/<x>.swf";
    record.actionType = -1;
    // 2147483647 and the colour's value are the largest and smallest 32-bit signed numbers; both
    // are written in full with their sign.
    record.frameRate = 2147483647;
    record.imageDelay = 0;
    record.link = "";
    record.linkTarget = "_top ";
    // Written as a subtraction because the literal 2147483648 would not fit an int before
    // negation.
    record.backgroundColor = -2147483647 - 1;
    // A duplicate and an empty path each get their own line, and none is dropped.
    record.images = { "/p/a b.gif", "/p/a b.gif", "" };

    EXPECT_EQ(ProjectFileText(record),
        "<brindlecastproject>\r\n"
        "<prgid>VAQ1000</prgid>\r\n"
        "<filever>1.0</filever>\r\n"
        "<name> /home/ann/a&b.imx</name>\r\n"
        "<output>/out/<x>.swf</output>\r\n"
        "<type>-1</type>\r\n"
        "<framerate>2147483647</framerate>\r\n"
        "<delay>0</delay>\r\n"
        "<link></link>\r\n"
        "<target>_top </target>\r\n"
        "<backgroundcolor>-2147483648</backgroundcolor>\r\n"
        "<imagelist>\r\n"
        "<image>/p/a b.gif</image>\r\n"
        "<image>/p/a b.gif</image>\r\n"
        "<image></image>\r\n"
        "</imagelist>\r\n"
        "</brindlecastproject>\r\n");
}
