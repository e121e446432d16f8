/*
 * Checks how RunReportWriter turns run events into stamped report lines and keeps each line's
 * cause beside it, how control characters in file names are escaped, how a list of lines maps to
 * an exit status, how lines are classed as errors or problems, and how RunProgress shows
 * percentages or stays silent. RecordingHost supplies the stamps "D" and "D T", so each expected
 * line starts with the stamp its call asked for.
 */
#include "RecordingHost.h"
#include "conversion/RunExitStatus.h"
#include "conversion/RunProgress.h"
#include "conversion/RunReportWriter.h"

#include <gtest/gtest.h>

using namespace brindlecast;

TEST(RunReport, LinesCarryTheirStampAndExactTexts)
{
    RecordingHost host;
    // Every line the writer adds ends in "\r\n", and the expected text holds one line per call, in
    // call order.
    RunReportWriter report(host);
    EXPECT_TRUE(report.Empty());
    report.ImageNotLoaded("/p/a.gif", "/p/a.gif: cannot open the file: Permission denied");
    report.UnsupportedImageType("/p/b.png");
    report.MovieCreated("/p/m.swf", RunReportWriter::Stamp::Date);
    report.MovieCreated("/p/n.swf", RunReportWriter::Stamp::DateAndTime);
    report.MovieCreatedWithErrors("/p/m.swf");
    report.MovieNotWritten("/ro/m.swf", "/ro/m.swf: cannot create a file in its folder");
    report.TooManyFrames();
    // Each packing mode's cancel constant gives its own text, differing in case and final period,
    // so the three are checked side by side.
    report.Cancelled(kCancelledAllInOne, RunReportWriter::Stamp::Date);
    report.Cancelled(kCancelledEachImage, RunReportWriter::Stamp::Date);
    report.Cancelled(kCancelledLibrary, RunReportWriter::Stamp::DateAndTime);
    EXPECT_EQ(report.Report().Text(),
        "D - ERROR:500 File Not Found./p/a.gif\r\n"
        "D - WARNING: Unsupported image type skipped./p/b.png\r\n"
        "D - /p/m.swf has been created successfully.\r\n"
        "D T - /p/n.swf has been created successfully.\r\n"
        "D - /p/m.swf has been created with errors.\r\n"
        "D - ERROR:400 Could Not Write Movie./ro/m.swf\r\n"
        "D - WARNING: More than 65535 frames; players stop at 65535.\r\n"
        "D - ERROR:300 Automation Cancelled By User.\r\n"
        "D - ERROR:300 Automation Cancelled By User\r\n"
        "D T - ERROR:300 Automation cancelled by user.\r\n");
    // The causes stay beside their lines, whose texts scripts read unchanged.
    const RunReport written = report.Report();
    // Cause takes a line's index: lines written without a cause, such as the unsupported type or
    // the frame warning, give an empty cause, and so does an index past the last line.
    EXPECT_EQ(written.Cause(0), "/p/a.gif: cannot open the file: Permission denied");
    EXPECT_EQ(written.Cause(1), "");
    EXPECT_EQ(written.Cause(5), "/ro/m.swf: cannot create a file in its folder");
    EXPECT_EQ(written.Cause(6), "");
    EXPECT_EQ(written.Cause(99), "");
}

// A name cannot split its line or forge another: its control characters are shown escaped.
TEST(RunReport, ControlCharactersInNamesAreEscaped)
{
    // Newline, tab and carriage return show as backslash letters, other control bytes such as
    // escape and delete as \x and two hex digits, while a backslash and bytes from 0x80 up stay as
    // they are.
    const struct {
        const char* name;
        std::string path;
        std::string shown;
    } cases[] = {
        { "line feed", "/p/a\nb.gif", "/p/a\\nb.gif" },
        { "forged line", "/p/x\nD - ERROR:500 File Not Found./y.gif",
            "/p/x\\nD - ERROR:500 File Not Found./y.gif" },
        { "tab and carriage return", "/p/a\tb\r.gif", "/p/a\\tb\\r.gif" },
        { "escape and delete", "/p/\x1b[31m\x7f.gif", "/p/\\x1b[31m\\x7f.gif" },
        { "other bytes kept", "/p/pr\xe9s \\ \xff.gif", "/p/pr\xe9s \\ \xff.gif" },
    };
    // A fresh host and writer for each case leave exactly one line in the report.
    for (const auto& c : cases) {
        RecordingHost host;
        RunReportWriter report(host);
        report.ImageNotLoaded(c.path, "cause");
        EXPECT_EQ(report.Report().Text(), "D - ERROR:500 File Not Found." + c.shown + "\r\n")
            << c.name;
    }
}

// Both programs end a run with these statuses.
TEST(RunReport, ExitStatusOfAReport)
{
    // A warning with a successful summary still succeeds, but a skipped picture with an "errors"
    // summary, or no line at all, gives kExitErrorLines.
    const struct {
        std::vector<std::string> lines;
        int status;
    } cases[] = {
        { { "D - /m.swf has been created successfully." }, kExitSuccess },
        { { "D - WARNING: Unsupported image type skipped./a.png",
              "D - /m.swf has been created successfully." },
            kExitSuccess },
        { { "D - ERROR:500 File Not Found./a.gif", "D - /m.swf has been created with errors." },
            kExitErrorLines },
        // A picture skipped: the movie lacks it.
        { { "D - WARNING: Unsupported image type skipped./notes.txt",
              "D - /m.swf has been created with errors." },
            kExitErrorLines },
        { {}, kExitErrorLines }, // the run ended before it could report
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunExitStatus(c.lines), c.status) << c.lines.size() << " lines";
}

// IsProblemLine accepts a WARNING line but not the "created with errors" summary, so that summary
// alone is not counted as a problem.
TEST(RunReport, ErrorAndProblemLinesAreToldApart)
{
    EXPECT_TRUE(IsErrorLine("D - ERROR:500 File Not Found./a.gif"));
    EXPECT_FALSE(IsErrorLine("D - WARNING: Unsupported image type skipped./a.png"));
    EXPECT_TRUE(IsProblemLine("D - WARNING: Unsupported image type skipped./a.png"));
    EXPECT_FALSE(IsProblemLine("D - /m.swf has been created with errors."));
}

// PercentText truncates: 2 of 3 is 66.7, shown as "66 %"; 3 of 8 is 37.5, shown as "37 %"; a
// maximum of 0 gives "0 %" instead of dividing by zero.
TEST(RunProgress, PercentTextDropsTheRemainder)
{
    const struct {
        int position, maximum;
        const char* text;
    } cases[] = { { 0, 3, "0 %" }, { 1, 3, "33 %" }, { 2, 3, "66 %" }, { 3, 8, "37 %" },
        { 6, 7, "85 %" }, { 7, 7, "100 %" }, { 0, 0, "0 %" } };
    for (const auto& c : cases)
        EXPECT_EQ(PercentText(c.position, c.maximum), c.text) << c.position << "/" << c.maximum;
}

TEST(RunProgress, HiddenProgressMakesNoCallAtAll)
{
    RecordingHost host;
    host.hide = true;
    RunProgress progress(host, 3, "Automation on progress.");
    progress.BeforeImage(0);
    progress.BarOnly(3);
    progress.Finish();
    EXPECT_TRUE(host.calls.empty());
}
