/*
 * Builds a run's report one line at a time. Each public method fixes the wording of one line and
 * passes it to Add. Add prefixes the host's date stamp or date-and-time stamp and records a cause
 * beside the line, so lines and causes stay index-aligned for RunReport. Paths go through
 * ReportedPath so that a name holding control characters cannot break its line. Error and warning
 * lines take the date stamp, apart from the cancel line; the other lines take the stamp the caller
 * chooses.
 */
#include "conversion/RunReportWriter.h"

#include "base/ShownText.h"
#include "conversion/ImagePaths.h"
#include "webpage/WebPlayerFiles.h"

namespace brindlecast
{
namespace
{
    // Normal form, with control characters escaped so that a name cannot split its line.
    std::string ReportedPath(const std::string& path)
    {
        return ShownName(NormalPath(path));
    }
} // namespace

RunReportWriter::RunReportWriter(ConversionHost& runHost)
    : host(runHost)
{
}

void RunReportWriter::Add(Stamp stamp, const std::string& rest, const std::string& cause)
{
    const std::string when = stamp == Stamp::Date ? host.DateStamp() : host.DateTimeStamp();
    // The same " - " separator follows the stamp on every line.
    lines.push_back(when + " - " + rest);
    // A cause is pushed for every line, empty by default, which keeps causes[i] beside lines[i].
    causes.push_back(cause);
}

void RunReportWriter::ImageNotLoaded(const std::string& imagePath, const std::string& cause)
{
    // The fixed text runs straight into the path with no space between them; IsErrorLine finds
    // this line by its ERROR: marker.
    Add(Stamp::Date, "ERROR:500 File Not Found." + ReportedPath(imagePath), cause);
}

void RunReportWriter::UnsupportedImageType(const std::string& imagePath)
{
    Add(Stamp::Date, "WARNING: Unsupported image type skipped." + ReportedPath(imagePath));
}

void RunReportWriter::MovieCreated(const std::string& moviePath, Stamp stamp)
{
    Add(stamp, ReportedPath(moviePath) + " has been created successfully.");
}

void RunReportWriter::MovieCreatedWithErrors(const std::string& moviePath)
{
    // RunExitStatus treats a line ending in exactly this text as a failed run, so the wording must
    // stay as it is.
    Add(Stamp::Date, ReportedPath(moviePath) + " has been created with errors.");
}

void RunReportWriter::WebPageCreated(
    const std::string& moviePath, const std::string& pagePath, Stamp stamp)
{
    Add(stamp,
        ReportedPath(moviePath) + " plays in a web browser from " + ReportedPath(pagePath) + ".");
}

void RunReportWriter::WebPageNotWritten(const std::string& pagePath, const std::string& cause)
{
    Add(Stamp::Date, "ERROR:400 Could Not Write Web Page." + ReportedPath(pagePath), cause);
}

void RunReportWriter::WebPlayerCopied(
    const std::string& moviePath, const std::string& playerFolder, Stamp stamp)
{
    Add(stamp,
        ReportedPath(moviePath) + ": the web player has been copied into "
            + ReportedPath(playerFolder) + ".");
}

void RunReportWriter::WebPlayerMissing(const std::string& playerFolder)
{
    Add(Stamp::Date,
        "WARNING: No web player in " + ReportedPath(playerFolder) + ": install the "
            + webpage::kWebPlayerPackage
            + " package, copy Ruffle's files there, or give the pages a player's address.");
}

void RunReportWriter::FrameRateChosen(const std::string& moviePath, int frameRate, Stamp stamp)
{
    Add(stamp,
        ReportedPath(moviePath) + " plays at " + std::to_string(frameRate)
            + " frames per second, so that every GIF frame keeps its delay.");
}

void RunReportWriter::MovieNotWritten(const std::string& moviePath, const std::string& cause)
{
    Add(Stamp::Date, "ERROR:400 Could Not Write Movie." + ReportedPath(moviePath), cause);
}

void RunReportWriter::TooManyFrames()
{
    Add(Stamp::Date, "WARNING: More than 65535 frames; players stop at 65535.");
}

void RunReportWriter::TooManyCharacters()
{
    Add(Stamp::Date, "WARNING: More than 65535 characters; later pictures left out.");
}

void RunReportWriter::LinkLeftOut()
{
    Add(Stamp::Date, "WARNING: Movie without area; link button left out.");
}

void RunReportWriter::Cancelled(const std::string& text, Stamp stamp)
{
    // The caller's text is used as it stands, with no path added.
    Add(stamp, text);
}

} // namespace brindlecast
