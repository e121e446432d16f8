#include "conversion/RunReportWriter.h"

#include "conversion/ImagePaths.h"

namespace brindlecast
{

RunReportWriter::RunReportWriter(ConversionHost& runHost)
    : host(runHost)
{
}

void RunReportWriter::Add(Stamp stamp, const std::string& rest, const std::string& cause)
{
    const std::string when = stamp == Stamp::Date ? host.DateStamp() : host.DateTimeStamp();
    lines.push_back(when + " - " + rest);
    causes.push_back(cause);
}

void RunReportWriter::ImageNotLoaded(const std::string& imagePath, const std::string& cause)
{
    Add(Stamp::Date, "ERROR:500 File Not Found." + NormalPath(imagePath), cause);
}

void RunReportWriter::UnsupportedImageType(const std::string& imagePath)
{
    Add(Stamp::Date, "WARNING: Unsupported image type skipped." + NormalPath(imagePath));
}

void RunReportWriter::MovieCreated(const std::string& moviePath, Stamp stamp)
{
    Add(stamp, NormalPath(moviePath) + " has been created successfully.");
}

void RunReportWriter::MovieCreatedWithErrors(const std::string& moviePath)
{
    Add(Stamp::Date, NormalPath(moviePath) + " has been created with errors.");
}

void RunReportWriter::FrameRateChosen(const std::string& moviePath, int frameRate, Stamp stamp)
{
    Add(stamp,
        NormalPath(moviePath) + " plays at " + std::to_string(frameRate)
            + " frames per second, so that every GIF frame keeps its delay.");
}

void RunReportWriter::MovieNotWritten(const std::string& moviePath, const std::string& cause)
{
    Add(Stamp::Date, "ERROR:400 Could Not Write Movie." + NormalPath(moviePath), cause);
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
    Add(stamp, text);
}

} // namespace brindlecast
