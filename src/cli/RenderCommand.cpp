#include "cli/CliCommands.h"
#include "cli/CliUsage.h"
#include "cli/RenderOptions.h"
#include "fileio/FreeDescriptors.h"
#include "fileio/ProtectedFiles.h"
#include "fileio/ReplacingFile.h"
#include "player/MovieRenderer.h"
#include "swfread/SwfMovie.h"

#include <QBuffer>
#include <QImageWriter>
#include <QThread>
#include <cstdio>
#include <filesystem>
#include <numeric>
#include <optional>

namespace brindlecast
{
namespace
{

    // Files open at once besides the threads Qt converts large pictures on: the movie, a frame
    // and its folder, the image plugins as they load.
    constexpr int kDescriptorsBesideThreads = 4;

    // Encodes the stage as an RGB PNG in memory and writes it through a temporary file renamed
    // over the target, so an earlier file of the name survives a failed write, and a link
    // planted at the target or on the way to it is refused. The error text, empty on success.
    std::string WriteFramePng(const QImage& stage, const std::string& path)
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        if (!writer.write(stage.convertToFormat(QImage::Format_RGB32)))
            return path + ": cannot encode the picture (" + writer.errorString().toStdString()
                + ")";
        return fileio::writeFileReplacing(
            path, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
    }

    std::string FramePath(const std::string& folder, int number)
    {
        return (std::filesystem::path(folder) / ("frame-" + std::to_string(number) + ".png"))
            .string();
    }

    // Frames asked for that the movie has not, as a usage problem; empty when all exist.
    std::string MissingFrames(const RenderRequest& request, size_t frameCount)
    {
        for (int frame : request.frames)
            if (static_cast<size_t>(frame) > frameCount)
                return "--frames names frame " + std::to_string(frame) + ", but " + request.movie
                    + " has " + std::to_string(frameCount) + " frame"
                    + (frameCount == 1 ? "" : "s");
        return "";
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

    // Each thread Qt converts pictures on needs a descriptor for its wake-ups, and ends the
    // process when it cannot have one.
    if (const std::string problem
        = fileio::EnsureFreeDescriptors(kDescriptorsBesideThreads + QThread::idealThreadCount());
        !problem.empty()) {
        PrintMessage(problem);
        return kExitErrorLines;
    }
    auto movie = swfread::readSwfFile(request.movie);
    if (!movie) {
        PrintMessage(movie.error());
        return kExitErrorLines;
    }
    player::MovieRenderer renderer(std::move(movie).value());
    if (const std::string problem = MissingFrames(request, renderer.frameCount()); !problem.empty())
        return UsageError("render", problem);
    if (request.frames.empty()) {
        request.frames.resize(renderer.frameCount());
        std::iota(request.frames.begin(), request.frames.end(), 1);
    }
    for (const std::string& skipped : renderer.skippedTags())
        PrintMessage(request.movie + ": " + skipped);

    std::error_code error;
    std::filesystem::create_directories(request.outFolder, error);
    if (error) {
        PrintMessage(request.outFolder + ": cannot create the folder (" + error.message() + ")");
        return kExitErrorLines;
    }
    fileio::ProtectedFiles movieFile;
    movieFile.add(request.movie, "it is the movie drawn");
    // Frames that show the same display list share one drawing.
    player::RenderedFrame drawn;
    std::optional<size_t> drawnIndex;
    for (int number : request.frames) {
        const size_t index = static_cast<size_t>(number - 1);
        if (!drawnIndex || !renderer.sameDisplayList(*drawnIndex, index)) {
            drawn = renderer.render(index, request.scale);
            drawnIndex = index;
            if (!drawn.error.empty()) {
                PrintMessage(request.movie + ": " + drawn.error);
                return kExitErrorLines;
            }
            for (const std::string& skipped : drawn.skipped)
                PrintMessage(request.movie + ": frame " + std::to_string(number) + ": " + skipped);
        }
        const std::string path = FramePath(request.outFolder, number);
        std::string problem = movieFile.refusal(path);
        if (problem.empty())
            problem = WriteFramePng(drawn.image, path);
        if (!problem.empty()) {
            PrintMessage(problem);
            return kExitErrorLines;
        }
        std::printf("%s\n", path.c_str());
        std::fflush(stdout);
    }
    return kExitSuccess;
}

} // namespace brindlecast
