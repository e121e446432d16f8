/*
 * Implements the "thumbnail" command, which renders one frame of a movie at a requested size and
 * writes it as a PNG into the output file. RunThumbnailCommand parses the arguments into a
 * ThumbnailRequest, then WriteThumbnail does the work. WriteThumbnail prepares the drawing threads
 * first, and only then sets the CPU, wall-clock and address-space bounds. Under those bounds it
 * reads, renders and encodes the movie, cancels the alarm, and writes the file. Each failure
 * prints one message and returns kExitErrorLines, and a std::bad_alloc is caught at the top.
 */
#include "cli/CliCommands.h"
#include "cli/CliUsage.h"
#include "cli/DrawingThreads.h"
#include "cli/StagePng.h"
#include "fileio/InPlaceFile.h"
#include "player/MovieThumbnail.h"
#include "swfread/SwfMovie.h"

#include <charconv>
#include <new>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace brindlecast
{
namespace
{

    // File managers run thumbnailers on whatever was downloaded, and wait for them: a movie that
    // asks for more than this is killed (SIGXCPU, SIGALRM) or fails to allocate, and being
    // written only at the end, the thumbnail is never half there.
    constexpr rlim_t kCpuSeconds = 10;
    // Real time in seconds, given to alarm(); it counts even while the process waits rather than
    // computes.
    constexpr unsigned kWallSeconds = 20;
    // 2 << 30 bytes, that is 2 GiB of address space.
    constexpr rlim_t kAddressSpaceBytes = rlim_t { 2 } << 30;
    // Upper bound for --size; ParseSize rejects 4097 and above.
    constexpr int kMaxSize = 4096;

    struct ThumbnailRequest {
        // Used when no size option is given.
        int size = 256;
        std::string movie;
        std::string output;
    };

    std::optional<int> ParseSize(const std::string& text)
    {
        int value = 0;
        // from_chars accepts only digits with an optional leading '-', so "12px" stops early and
        // fails the end check, while "-5" parses and then fails value < 1. A number too large for
        // int gives result_out_of_range and is rejected.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || value < 1
            || value > kMaxSize)
            return std::nullopt;
        return value;
    }

    std::string ParseThumbnailArguments(
        const std::vector<std::string>& arguments, ThumbnailRequest& request)
    {
        std::vector<std::string> files;
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const std::string& argument = arguments[i];
            std::optional<std::string> sizeText;
            // The next argument is always taken as the value, even when it starts with '-'; an
            // option with nothing after it is an error.
            if (argument == "-s" || argument == "--size") {
                if (i + 1 == arguments.size())
                    return argument + " needs a value";
                sizeText = arguments[++i];
            } else if (argument.rfind("--size=", 0) == 0) {
                sizeText = argument.substr(7);
            } else if (argument.size() > 1 && argument[0] == '-') {
                return "unknown option " + argument;
            } else {
                files.push_back(argument);
            }
            // Shared by both spellings; when the size is given more than once, the last one wins.
            if (sizeText) {
                const auto size = ParseSize(*sizeText);
                if (!size)
                    return "--size takes a number of pixels, 1 to " + std::to_string(kMaxSize);
                request.size = *size;
            }
        }
        // Exactly two operands, in order: the movie, then the output file.
        if (files.size() != 2)
            return "expects a movie and the file to write the thumbnail into";
        request.movie = files[0];
        request.output = files[1];
        // The empty string means success; RunThumbnailCommand treats any other text as a usage
        // error.
        return "";
    }

    // Sanitizers reserve terabytes of address space up front; their builds go without the
    // memory bound.
    void BoundTheWork()
    {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
        // Soft and hard limits are equal, so the process cannot raise them again; allocations
        // beyond the bound fail and reach the bad_alloc handler.
        const rlimit memory { kAddressSpaceBytes, kAddressSpaceBytes };
        setrlimit(RLIMIT_AS, &memory);
#endif
        // The soft limit sends SIGXCPU at 10 CPU seconds; the hard limit one second later kills
        // the process outright.
        const rlimit cpu { kCpuSeconds, kCpuSeconds + 1 };
        setrlimit(RLIMIT_CPU, &cpu);
        // SIGALRM after 20 seconds ends the process unless alarm(0) cancels it first.
        alarm(kWallSeconds);
    }

    int WriteThumbnail(const ThumbnailRequest& request)
    {
        // This runs before BoundTheWork, so the thread setup happens outside the CPU and memory
        // limits.
        if (!PrepareDrawingThreads(request.movie))
            return kExitErrorLines;
        BoundTheWork();
        auto movie = swfread::readSwfFile(request.movie, swfread::SwfReadMode::ForPlaying);
        if (!movie) {
            PrintMessage(movie.error().detail);
            return kExitErrorLines;
        }
        const player::MovieThumbnail thumbnail
            = player::renderThumbnail(std::move(movie).value(), request.size);
        // A non-empty error means the frame could not be drawn; frameIndex is zero-based, so index
        // 0 is reported as "frame 1".
        if (!thumbnail.frame.error.empty()) {
            PrintMessage(request.movie + ": frame " + std::to_string(thumbnail.frameIndex + 1)
                + ": " + thumbnail.frame.error);
            return kExitErrorLines;
        }
        // Encoding still runs under the alarm; only the file write below runs after it is
        // cancelled.
        const Result<QByteArray> png = EncodeStagePng(thumbnail.frame.image, request.output);
        // Drawn in time: the clock no longer ends the process, so it cannot cut the write short.
        alarm(0);
        // Turns an encoding failure into the same Result<void> that the write produces, so one
        // branch reports either kind of failure.
        Result<void> written = png ? Result<void> {} : Result<void> { png.error() };
        if (written)
            written = fileio::writeFileInPlace(request.output,
                std::string_view(
                    png.value().constData(), static_cast<std::size_t>(png.value().size())));
        if (!written) {
            PrintMessage(written.error().detail);
            return kExitErrorLines;
        }
        return kExitSuccess;
    }

} // namespace

int RunThumbnailCommand(const std::vector<std::string>& arguments)
{
    // Help is checked before parsing, so a help request with other, even invalid, arguments still
    // prints the usage and succeeds.
    if (AsksForHelp(arguments)) {
        std::fputs(kThumbnailUsage.data(), stdout);
        return FlushedOutputStatus(kExitSuccess);
    }
    ThumbnailRequest request;
    if (const std::string problem = ParseThumbnailArguments(arguments, request); !problem.empty())
        return UsageError("thumbnail", problem);
    // Covers allocations that fail under the address-space bound anywhere in reading, drawing or
    // encoding.
    try {
        return WriteThumbnail(request);
    } catch (const std::bad_alloc&) {
        PrintMessage(request.movie + ": out of memory");
        return kExitErrorLines;
    }
}

} // namespace brindlecast
