#pragma once

#include "conversion/ConversionHost.h"
#include "conversion/RunReport.h"

#include <string>
#include <vector>

namespace brindlecast
{

// Writes the lines of a run's report with the stamps of its host, and hands the report over
// as a plain value at the end. Paths are shown in normal form (NormalPath), control characters
// escaped (ShownName).
class RunReportWriter
{
public:
    enum class Stamp { Date, DateAndTime };

    explicit RunReportWriter(ConversionHost& host);

    // `cause` names the file and what failed; the line's own text stays fixed.
    void ImageNotLoaded(const std::string& imagePath, const std::string& cause);
    void UnsupportedImageType(const std::string& imagePath);
    void MovieCreated(const std::string& moviePath, Stamp stamp);
    void MovieCreatedWithErrors(const std::string& moviePath);
    void MovieNotWritten(const std::string& moviePath, const std::string& cause);
    // The web page beside a movie and the player folder beside the page. The lines that are no
    // problem start with the movie, so that the log plays it from them.
    void WebPageCreated(const std::string& moviePath, const std::string& pagePath, Stamp stamp);
    void WebPageNotWritten(const std::string& pagePath, const std::string& cause);
    void WebPlayerCopied(
        const std::string& moviePath, const std::string& playerFolder, Stamp stamp);
    void WebPlayerMissing(const std::string& playerFolder);
    // The frame rate that times every GIF frame exactly, when it is not the project's.
    void FrameRateChosen(const std::string& moviePath, int frameRate, Stamp stamp);
    void TooManyFrames();
    // Pictures left out because the movie's character ids were used up.
    void TooManyCharacters();
    // The link button left out of a movie 0 pixels wide or high.
    void LinkLeftOut();
    // The three modes word their cancel line differently; the caller passes its text.
    void Cancelled(const std::string& text, Stamp stamp);

    bool Empty() const { return lines.empty(); }
    RunReport Report() const { return RunReport(lines, causes); }

private:
    void Add(Stamp stamp, const std::string& rest, const std::string& cause = {});

    ConversionHost& host;
    std::vector<std::string> lines;
    std::vector<std::string> causes;
};

// Cancel lines of "All Gifs in 1 SWF", "1 SWF For each Gif" and "SWF Image Library".
inline constexpr const char* kCancelledAllInOne = "ERROR:300 Automation Cancelled By User.";
inline constexpr const char* kCancelledEachImage = "ERROR:300 Automation Cancelled By User";
inline constexpr const char* kCancelledLibrary = "ERROR:300 Automation cancelled by user.";

} // namespace brindlecast
