#include "base/ShownText.h"
#include "cli/CliCommands.h"
#include "cli/CliUsage.h"
#include "conversion/ImageInfoTexts.h"
#include "conversion/ImagePaths.h"
#include "imaging/GifInfoReader.h"
#include "imaging/JpegInfoReader.h"
#include "imaging/PictureInfoReader.h"

#include <cstdio>
#include <filesystem>
#include <optional>

namespace brindlecast
{

namespace
{

    void PrintInfoLines(const InfoLines& lines)
    {
        for (const auto& [caption, value] : lines) {
            const char* gap = !caption.empty() && caption.back() == ' ' ? "" : " ";
            // The file name among the values keeps to its line.
            std::printf("%s%s%s\n", caption.c_str(), gap, ShownName(value).c_str());
        }
    }

    // The file name shown is the full path, as in the program's information panel.
    std::string FullPath(const std::string& path)
    {
        std::error_code error;
        const auto absolute = std::filesystem::absolute(path, error);
        return error ? path : absolute.string();
    }

    // The lines of a file's information as `lines` makes them, or none after the reader's
    // message on standard error.
    template <typename Info, typename Lines>
    std::optional<InfoLines> LinesOf(const std::string& path, const Result<Info>& info, Lines lines)
    {
        if (!info) {
            PrintMessage(info.error().detail);
            return std::nullopt;
        }
        return lines(FullPath(path), info.value());
    }

    // The information lines of one file, or none after a message on standard error.
    std::optional<InfoLines> ReadImageInfo(const std::string& path)
    {
        switch (ImageKindOf(path)) {
        case ImageKind::Gif:
            return LinesOf(path, imaging::readGifInfo(path), GifInfoLines);
        case ImageKind::Jpeg:
            return LinesOf(path, imaging::readJpegInfo(path), JpegInfoLines);
        case ImageKind::Png:
            return LinesOf(path, imaging::readPngInfo(path), PngInfoLines);
        case ImageKind::Webp:
            return LinesOf(path, imaging::readWebpInfo(path), WebpInfoLines);
        case ImageKind::Unsupported:
            break;
        }
        PrintMessage(path
            + ": not a GIF (.gif), JPEG (.jpg, .jpeg, .jpe, .jfif), PNG (.png, .apng) or WebP "
              "(.webp) file");
        return std::nullopt;
    }

} // namespace

int RunInfoCommand(const std::vector<std::string>& arguments)
{
    if (AsksForHelp(arguments)) {
        std::fputs(kInfoUsage.data(), stdout);
        return kExitSuccess;
    }
    if (arguments.empty())
        return UsageError("info", "no images given");
    int status = kExitSuccess;
    bool printedBefore = false;
    for (const auto& path : arguments) {
        const auto lines = ReadImageInfo(path);
        if (!lines) {
            status = kExitErrorLines;
            continue;
        }
        if (printedBefore)
            std::printf("\n");
        PrintInfoLines(*lines);
        printedBefore = true;
    }
    return FlushedOutputStatus(status);
}

} // namespace brindlecast
