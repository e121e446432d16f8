/*
 * Runs the command-line tool's conversions on the console: progress is redrawn on one
 * standard-error line, a cancel comes from an interrupt flag, and report stamps come from a clock
 * that SOURCE_DATE_EPOCH can fix. CancelRequested sees an interrupt only after
 * InstallCancelOnInterrupt has set the handler.
 */
#include "cli/CliHost.h"

#include "cli/CliCommands.h"
#include "conversion/ReportStamps.h"
#include "conversion/RunProgress.h"
#include "fileio/TemporaryFileRegistry.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>

namespace brindlecast
{
namespace
{

    volatile std::sig_atomic_t interruptRequested = 0;

    void OnInterrupt(int signal)
    {
        // The first interrupt only sets the flag that CancelRequested reads; a second one, while
        // the flag is set, goes to fileio::endAfterRemovingTemporaryFiles with the signal.
        if (interruptRequested != 0)
            fileio::endAfterRemovingTemporaryFiles(signal);
        interruptRequested = 1;
    }

    // SOURCE_DATE_EPOCH as the seconds it names, or nothing when it is no usable time: not a
    // whole number of seconds from 1970, or past what the calendar functions can show.
    std::optional<std::time_t> FixedTime(const char* text)
    {
        // This first-character test refuses an empty value, a sign or leading space, all of which
        // strtoll would accept.
        if (text[0] < '0' || text[0] > '9')
            return std::nullopt;
        errno = 0;
        char* end = nullptr;
        const long long seconds = std::strtoll(text, &end, 10);
        // An out-of-range number sets errno, and trailing text such as "12x" leaves end short of
        // the terminator.
        if (errno != 0 || *end != '\0')
            return std::nullopt;
        const auto time = static_cast<std::time_t>(seconds);
        std::tm local {};
        // A time whose local year would pass 9999 is refused, keeping stamps to four-digit years.
        if (localtime_r(&time, &local) == nullptr || local.tm_year + 1900 > 9999)
            return std::nullopt;
        return time;
    }

} // namespace

void InstallCancelOnInterrupt()
{
    std::signal(SIGINT, OnInterrupt);
}

CliHost::Clock CliHost::StampClock()
{
    const char* fixed = std::getenv("SOURCE_DATE_EPOCH");
    // An empty variable counts as unset and gives no warning.
    if (fixed != nullptr && *fixed != '\0') {
        if (const auto time = FixedTime(fixed))
            return [time = *time] { return time; };
        PrintMessage(std::string("warning: SOURCE_DATE_EPOCH \"") + fixed
            + "\" is not a usable time in seconds since 1970; the current time is used");
    }
    return [] { return std::time(nullptr); };
}

CliHost::CliHost(Clock runClock, ProjectPlace runPlace, unsigned compressionThreads)
    : clock(std::move(runClock))
    , place(std::move(runPlace))
    , threads(compressionThreads)
    , progressShown(isatty(STDERR_FILENO) == 1)
{
}

void CliHost::DrawProgress(int position)
{
    // The status text, when there is one, comes before the percentage, with one space between
    // them.
    const std::string label = status.empty()
        ? PercentText(position, progressMaximum)
        : status + " " + PercentText(position, progressMaximum);
    // "\r" returns to the start of the line and "\033[K" erases to its end, so each draw replaces
    // the last.
    std::fprintf(stderr, "\r\033[K%s", label.c_str());
    std::fflush(stderr);
}

void CliHost::ProgressStart(int maximum)
{
    progressMaximum = maximum;
    DrawProgress(0);
}

void CliHost::ProgressStep(int position)
{
    DrawProgress(position);
}

// Only whole steps are drawn; bar moves within a step are ignored.
void CliHost::ProgressBar(int) { }

void CliHost::ProgressEnd()
{
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
}

void CliHost::SetStatusText(const std::string& text)
{
    // "Idle." is dropped, so the label then shows the percentage alone.
    status = text == "Idle." ? std::string() : text;
}

bool CliHost::CancelRequested()
{
    return interruptRequested != 0;
}

std::string CliHost::DateStamp()
{
    return DateStampAt(clock());
}

std::string CliHost::DateTimeStamp()
{
    return DateTimeStampAt(clock());
}

// The project file is never rewritten; the report line names the movie written.
void CliHost::OutputPathChanged(const std::string&) { }

void CliHost::ExplainFailure(const std::string& detail)
{
    // When standard error is a terminal, the progress line is erased first so the message does not
    // land on it.
    if (progressShown)
        std::fputs("\r\033[K", stderr);
    PrintMessage(detail);
}

unsigned CliHost::CompressionThreads()
{
    // Zero leaves the thread count to ConversionHost's own choice.
    return threads != 0 ? threads : ConversionHost::CompressionThreads();
}

} // namespace brindlecast
