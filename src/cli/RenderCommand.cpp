#include "base/ShownText.h"
#include "cli/CliCommands.h"
#include "cli/CliUsage.h"
#include "cli/DrawingThreads.h"
#include "cli/RenderOptions.h"
#include "cli/StagePng.h"
#include "fileio/ProtectedFiles.h"
#include "fileio/ReplacingFile.h"
#include "player/MovieRenderer.h"
#include "player/StageGeometry.h"
#include "swfread/SwfMovie.h"

#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>

namespace brindlecast
{
namespace
{

    // Through a temporary file renamed over the target, so an earlier file of the name survives
    // a failed write, and a link planted at the target or on the way to it is refused.
    Result<void> WriteFramePng(const QImage& stage, const std::string& path)
    {
        const Result<QByteArray> png = EncodeStagePng(stage, path);
        if (!png)
            return png.error();
        return fileio::writeFileReplacing(path,
            std::string_view(
                png.value().constData(), static_cast<std::size_t>(png.value().size())));
    }

    std::string FramePath(const std::string& folder, int number)
    {
        return (std::filesystem::path(folder) / ("frame-" + std::to_string(number) + ".png"))
            .string();
    }

    // The frame numbers `--frames` may name: the movie's frames, and for a movie that stops
    // every frame time a player counts, each showing the frame it rests on.
    size_t NamedFrames(const player::MovieRenderer& renderer)
    {
        return renderer.stopFrame() ? player::MovieRenderer::kMaxPlayedFrames
                                    : renderer.frameCount();
    }

    // Frames asked for that the movie has not or that players never reach, as a usage problem;
    // empty when all exist. Checked on the ranges, before any is spelt out.
    std::string MissingFrames(const RenderRequest& request, const player::MovieRenderer& renderer)
    {
        const size_t played = NamedFrames(renderer);
        for (const FrameRange& range : request.frames) {
            if (static_cast<size_t>(range.last) <= played)
                continue;
            const std::string asked
                = "--frames names frame " + std::to_string(range.last) + ", but ";
            if (renderer.movie().timeline.frameCount() > played || renderer.stopFrame())
                return asked + "players stop at frame " + std::to_string(played);
            return asked + request.movie + " has " + std::to_string(played) + " frame"
                + (played == 1 ? "" : "s");
        }
        return "";
    }

    // A run that would write more pixels than kMaxRenderPixels, as a usage problem; empty
    // otherwise, and when the stage cannot be drawn (the first frame says why).
    std::string TooManyPixels(
        const RenderRequest& request, const player::MovieRenderer& renderer, size_t frames)
    {
        const auto stage = player::stageGeometry(renderer.movie().header.frameSize, request.scale);
        const auto* geometry = std::get_if<player::StageGeometry>(&stage);
        if (!geometry)
            return "";
        const uint64_t pixels
            = uint64_t(geometry->pixels.width()) * uint64_t(geometry->pixels.height());
        if (pixels * frames <= kMaxRenderPixels)
            return "";
        return std::to_string(frames) + " frames of " + std::to_string(geometry->pixels.width())
            + " x " + std::to_string(geometry->pixels.height()) + " pixels come to "
            + std::to_string(pixels * frames) + " pixels, more than the "
            + std::to_string(kMaxRenderPixels) + " one run writes; choose fewer with --frames";
    }

    int RenderMovie(const RenderRequest& request)
    {
        if (!PrepareDrawingThreads(request.movie))
            return kExitErrorLines;
        auto movie = swfread::readSwfFile(request.movie, swfread::SwfReadMode::ForPlaying);
        if (!movie) {
            PrintMessage(movie.error().detail);
            return kExitErrorLines;
        }
        player::MovieRenderer renderer(std::move(movie).value());
        if (const std::string problem = MissingFrames(request, renderer); !problem.empty())
            return UsageError("render", problem);
        const std::vector<int> frames = request.frames.empty()
            ? ExpandFrames({}, static_cast<int>(renderer.frameCount()))
            : ExpandFrames(request.frames, static_cast<int>(NamedFrames(renderer)));
        if (const std::string problem = TooManyPixels(request, renderer, frames.size());
            !problem.empty())
            return UsageError("render", problem);
        for (const std::string& skipped : renderer.skippedTags())
            PrintMessage(request.movie + ": " + skipped);
        if (const size_t stored = renderer.movie().timeline.frameCount();
            request.frames.empty() && stored > renderer.frameCount())
            PrintMessage(request.movie + ": holds " + std::to_string(stored)
                + " frames; players stop at frame " + std::to_string(renderer.frameCount())
                + ", so the frames after it are not drawn");

        if (!CreateOutputFolder(request.outFolder))
            return kExitErrorLines;
        fileio::ProtectedFiles movieFile;
        movieFile.add(request.movie, "it is the movie drawn");
        // Frames that show the same display list share one drawing.
        player::RenderedFrame drawn;
        std::optional<size_t> drawnIndex;
        for (int number : frames) {
            const size_t index = renderer.playedFrame(static_cast<size_t>(number - 1));
            if (!drawnIndex || !renderer.sameDisplayList(*drawnIndex, index)) {
                drawn = renderer.render(index, request.scale);
                drawnIndex = index;
                if (!drawn.error.empty()) {
                    PrintMessage(
                        request.movie + ": frame " + std::to_string(number) + ": " + drawn.error);
                    return kExitErrorLines;
                }
                for (const std::string& skipped : drawn.skipped)
                    PrintMessage(
                        request.movie + ": frame " + std::to_string(number) + ": " + skipped);
            }
            const std::string path = FramePath(request.outFolder, number);
            Result<void> written = movieFile.check(path);
            if (written)
                written = WriteFramePng(drawn.image, path);
            if (!written) {
                PrintMessage(written.error().detail);
                return kExitErrorLines;
            }
            // A closed or full standard output does not stop the frames; the end says so.
            std::printf("%s\n", ShownName(path).c_str());
            std::fflush(stdout);
        }
        return FlushedOutputStatus(kExitSuccess);
    }

} // namespace

int RunRenderCommand(const std::vector<std::string>& arguments)
{
    if (AsksForHelp(arguments)) {
        std::fputs(kRenderUsage.data(), stdout);
        return kExitSuccess;
    }
    RenderRequest request;
    if (const std::string problem = ParseRenderArguments(arguments, request); !problem.empty())
        return UsageError("render", problem);

    try {
        return RenderMovie(request);
    } catch (const std::bad_alloc&) {
        PrintMessage(request.movie + ": out of memory");
        return kExitErrorLines;
    }
}

} // namespace brindlecast
