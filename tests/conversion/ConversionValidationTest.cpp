/*
 * Tests the checks run before a conversion. ValidateConversion takes a Project and returns a
 * Result<void> whose error detail is the message shown to the user, and FocusAfter turns the error
 * code into the control to focus. The first test fixes which missing value each mode reports
 * first. The second fixes how long the link and target together may be.
 */
#include "conversion/ConversionValidation.h"

#include "project/Project.h"

#include <gtest/gtest.h>

using namespace brindlecast;

// The table fixes the order of the checks: images, then output, then frame rate, then delay. Mode
// 1 skips output, rate and delay. Mode 2 checks the output but not the rate or delay. An unknown
// mode passes. Accepted rates run from 1 to 100 and delays from 1 to 1000.
TEST(ConversionValidation, MessagesAndFocusFollowTheModeAndTheFirstMissingValue)
{
    const struct {
        const char* name;
        int actionType;
        int images;
        const char* output;
        int frameRate, delay;
        const char* message;
        FocusControl focus;
    } cases[] = {
        { "no images", 0, 0, "m", 12, 1, "Please add Images.", FocusControl::None },
        { "no images, library", 2, 0, "m", 12, 1, "Please add Images.", FocusControl::None },
        { "empty output", 0, 1, "", 0, 0, "Please specify an Output name",
            FocusControl::OutputPath },
        { "no frame rate", 0, 1, "m", 0, 0, "Please specify a Frame Rate",
            FocusControl::FrameRate },
        { "no delay", 0, 1, "m", 12, 0, "Please specify an Image Delay", FocusControl::ImageDelay },
        { "ready", 0, 1, "m", 12, 1, "", FocusControl::None },
        { "highest values its controls hold", 0, 1, "m", 100, 1000, "", FocusControl::None },
        { "frame rate past its control", 0, 1, "m", 101, 1, "Please specify a Frame Rate",
            FocusControl::FrameRate },
        { "negative frame rate", 0, 1, "m", -5, 1, "Please specify a Frame Rate",
            FocusControl::FrameRate },
        { "delay past its control", 0, 1, "m", 12, 1001, "Please specify an Image Delay",
            FocusControl::ImageDelay },
        { "each image ignores the options", 1, 1, "", 0, 0, "", FocusControl::None },
        { "library ignores the other options", 2, 1, "m", 0, 0, "", FocusControl::None },
        { "unknown mode", -1, 1, "", 0, 0, "", FocusControl::None },
        // An output without a file name would write a hidden ".swf".
        { "output names a folder", 0, 1, "/out/", 12, 1, "Please specify an Output name",
            FocusControl::OutputPath },
        { "output is the current folder", 0, 1, ".", 12, 1, "Please specify an Output name",
            FocusControl::OutputPath },
        { "output is a parent folder", 0, 1, "/out/..", 12, 1, "Please specify an Output name",
            FocusControl::OutputPath },
        { "output is an extension alone", 0, 1, "/out/.swf", 12, 1, "Please specify an Output name",
            FocusControl::OutputPath },
        { "library output names a folder", 2, 1, "/out/", 0, 0, "Please specify an Output name",
            FocusControl::OutputPath },
        { "library without output", 2, 1, "", 0, 0, "Please specify an Output name",
            FocusControl::OutputPath },
        { "hidden file name", 0, 1, "/out/.movie.swf", 12, 1, "", FocusControl::None },
        { "each image ignores the output", 1, 1, "/out/", 0, 0, "", FocusControl::None },
    };
    // Each case starts from a fresh Project. One path is repeated `c.images` times, so only the
    // count of images varies.
    for (const auto& c : cases) {
        Project project;
        project.actionType = c.actionType;
        project.images.assign(static_cast<std::size_t>(c.images), "/a.gif");
        project.outputName = c.output;
        project.frameRate = c.frameRate;
        project.imageDelay = c.delay;
        const Result<void> valid = ValidateConversion(project);
        // An empty expected message means the project must pass. Otherwise both the detail and the
        // focus it leads to are compared.
        EXPECT_EQ(valid.ok(), std::string(c.message).empty()) << c.name;
        if (!valid) {
            EXPECT_EQ(valid.error().detail, c.message) << c.name;
            EXPECT_EQ(FocusAfter(valid.error().code), c.focus) << c.name;
        }
    }
}

// Worked numbers: 65520 + 1 + 13 + 1 = 65535 fits, and a 14-byte target makes 65536. A 65534-byte
// link alone gives 65534 + 1 + 0 + 1 = 65536. An empty link leaves the target uncounted, so even
// 70000 bytes pass. Modes 1 and 2 skip the check.
TEST(ConversionValidation, LinkAndTargetMustFitTheButtonsAction)
{
    // The action holds both with their terminating zeros in 65535 bytes.
    const struct {
        const char* name;
        int actionType;
        std::size_t link, target;
        bool passes;
    } cases[] = {
        { "at the limit", 0, 65520, 13, true },
        { "one byte past it", 0, 65520, 14, false },
        { "a link alone past it", 0, 65534, 0, false },
        { "a target alone past it", 0, 1, 65533, false },
        { "no link: the target is not used", 0, 0, 70000, true },
        { "each image has no button", 1, 70000, 0, true },
        { "library has no button", 2, 70000, 0, true },
    };
    for (const auto& c : cases) {
        Project project;
        project.actionType = c.actionType;
        project.images = { "/a.gif" };
        project.outputName = "/m.swf";
        // Filling with one repeated character gives strings of exactly the lengths in the table.
        project.link.assign(c.link, 'h');
        project.linkTarget.assign(c.target, 't');
        const Result<void> valid = ValidateConversion(project);
        EXPECT_EQ(valid.ok(), c.passes) << c.name;
        if (!c.passes) {
            EXPECT_EQ(valid.error().detail, "Please specify a shorter Link and Target") << c.name;
            EXPECT_EQ(FocusAfter(valid.error().code), FocusControl::Link) << c.name;
        }
    }
}
