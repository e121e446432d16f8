#include "base/ShownText.h"
#include "cli/CliArguments.h"
#include "cli/CliCommands.h"
#include "cli/CliUsage.h"
#include "conversion/ImagePaths.h"
#include "fileio/ProtectedFiles.h"
#include "imaging/GifFrameReader.h"
#include "imaging/GifFrameWriter.h"

#include <cstdio>
#include <new>

namespace brindlecast
{

namespace
{

    struct SplitRequest {
        std::string source;
        std::string outFolder; // empty: beside the source
    };

    // The splitter's default name of frame `number` (from 1): walk.gif gives walk_F1.gif.
    std::string FrameFileName(const SplitRequest& request, int number)
    {
        const std::string stem = SplitFrameName(request.source, number) + ".gif";
        if (request.outFolder.empty())
            return stem;
        const std::string folder
            = request.outFolder.back() == '/' ? request.outFolder : request.outFolder + "/";
        return folder + FileNamePart(stem);
    }

    // Usage problem text, empty when the arguments were understood.
    std::string ParseSplitArguments(
        const std::vector<std::string>& arguments, SplitRequest& request)
    {
        const CliArguments parsed = ParseCliArguments("split", arguments);
        if (!parsed.usageError.empty())
            return parsed.usageError;
        for (const auto& given : parsed.options) {
            if (given.value.empty())
                return "--out needs a folder";
            request.outFolder = given.value;
        }
        if (parsed.operands.size() != 1 || parsed.operands.front().empty())
            return "expects one GIF file";
        request.source = parsed.operands.front();
        return "";
    }

    // The kind of picture named by a file the GIF reader refused, when it is another that the
    // conversions take; null for anything else.
    const char* OtherPictureKind(const std::string& path)
    {
        switch (ImageKindOf(path)) {
        case ImageKind::Jpeg:
            return "JPEG";
        case ImageKind::Png:
            return "PNG";
        case ImageKind::Webp:
            return "WebP";
        case ImageKind::Gif:
        case ImageKind::Unsupported:
            break;
        }
        return nullptr;
    }

    // Writes every frame, one at a time, so that a long animation is never held whole.
    int SplitFrames(const SplitRequest& request)
    {
        auto reader = imaging::GifFrameReader::open(request.source);
        if (!reader) {
            // A picture of another kind is no broken GIF: say what split takes.
            if (const char* kind = OtherPictureKind(request.source))
                PrintMessage(ShownName(request.source) + ": split takes GIF files, not " + kind
                    + " pictures");
            else
                PrintMessage(reader.error().detail);
            return kExitErrorLines;
        }
        if (!request.outFolder.empty() && !CreateOutputFolder(request.outFolder))
            return kExitErrorLines;
        fileio::ProtectedFiles source;
        source.add(request.source, "it is the GIF split");
        for (int number = 1;; ++number) {
            auto frame = reader.value().next();
            if (!frame) {
                PrintMessage(frame.error().detail);
                return kExitErrorLines;
            }
            if (!frame.value())
                return FlushedOutputStatus(kExitSuccess);
            const std::string target = FrameFileName(request, number);
            if (const Result<void> allowed = source.check(target); !allowed) {
                PrintMessage(allowed.error().detail);
                return kExitErrorLines;
            }
            const auto written
                = imaging::writeGifFrame(reader.value().screen(), *frame.value(), target);
            if (!written) {
                PrintMessage(written.error().detail);
                return kExitErrorLines;
            }
            // A closed or full standard output does not stop the frames; the end says so.
            std::printf("%s successfully saved.\n", ShownName(target).c_str());
            std::fflush(stdout);
        }
    }

} // namespace

int RunSplitCommand(const std::vector<std::string>& arguments)
{
    if (AsksForHelp(arguments)) {
        std::fputs(kSplitUsage.data(), stdout);
        return kExitSuccess;
    }
    SplitRequest request;
    if (const std::string problem = ParseSplitArguments(arguments, request); !problem.empty())
        return UsageError("split", problem);

    try {
        return SplitFrames(request);
    } catch (const std::bad_alloc&) {
        PrintMessage(request.source + ": out of memory");
        return kExitErrorLines;
    }
}

} // namespace brindlecast
