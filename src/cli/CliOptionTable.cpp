/*
 * Holds the tool's commands and options as constant tables that the parsers and the shell
 * completions read, and maps each kind of completion to the file extensions it offers. Options are
 * found by a linear search over the rows of one command. The picture extensions are built at
 * compile time from the image path tables, so a picture extension added there is completed without
 * a change here.
 */
#include "cli/CliOptionTable.h"

#include "conversion/ImagePaths.h"

#include <algorithm>
#include <array>

namespace brindlecast
{
namespace
{

    using enum Completion;

    // Each command names the files its operands are: convert takes project files, make and info
    // take pictures, split takes GIFs, and render and thumbnail take movies; CompletionExtensions
    // turns these into extensions.
    constexpr std::array kCommands {
        CliCommand { "convert", Projects, "run a project's own packing mode" },
        CliCommand { "make", Pictures, "convert images without a project file" },
        CliCommand { "info", Pictures, "print the properties of picture files" },
        CliCommand { "split", Gifs, "write every frame of a GIF as a GIF file" },
        CliCommand { "render", Movies, "draw frames of a movie as PNG files" },
        CliCommand { "thumbnail", Movies, "draw a movie's thumbnail for file managers" },
    };

    // One row an option; each command's --help closes its list. The command "" holds the
    // options before a command.
    constexpr std::array kOptions {
        CliOption { "", "-h", "--help", "", Nothing, "", "show the commands" },
        CliOption { "", "", "--version", "", Nothing, "", "show the version" },

        CliOption {
            "convert", "", "--threads", "N", Nothing, "", "threads that compress pictures" },
        CliOption {
            "convert", "", "--html", "", Nothing, "", "write a web page beside each movie" },
        CliOption {
            "convert", "", "--html-player", "URL", Nothing, "", "where the pages load Ruffle" },
        CliOption { "convert", "-h", "--help", "", Nothing, "", "show the help" },

        CliOption { "make", "-m", "--mode", "MODE", Words, "all each library", "packing mode" },
        CliOption { "make", "-o", "--output", "FILE", Movies, "",
            "the movie written (- for standard output)" },
        CliOption {
            "make", "-r", "--frame-rate", "N", Words, "auto", "frames per second, or auto" },
        CliOption { "make", "-d", "--delay", "N", Nothing, "", "movie frames each picture stays" },
        CliOption {
            "make", "", "--animation", "HOW", Words, "frames browser", "how animated GIFs play" },
        CliOption { "make", "-l", "--link", "URL", Nothing, "", "address a click opens" },
        CliOption { "make", "-t", "--target", "NAME", Words, "_blank _self _parent _top",
            "browser window of the link" },
        CliOption { "make", "-b", "--background", "#RRGGBB", Nothing, "", "background colour" },
        CliOption {
            "make", "-q", "--quality", "N", Nothing, "", "JPEG quality of lossy WebP pictures" },
        CliOption {
            "make", "", "--lossless", "", Nothing, "", "store lossy WebP pictures losslessly" },
        CliOption { "make", "", "--lossy", "", Nothing, "",
            "store every picture as a JPEG, its transparency beside it" },
        CliOption { "make", "", "--once", "", Nothing, "", "stop at the last frame" },
        CliOption { "make", "", "--threads", "N", Nothing, "", "threads that compress pictures" },
        CliOption { "make", "", "--html", "", Nothing, "", "write a web page beside each movie" },
        CliOption {
            "make", "", "--html-player", "URL", Nothing, "", "where the pages load Ruffle" },
        CliOption { "make", "-h", "--help", "", Nothing, "", "show the help" },

        CliOption { "info", "-h", "--help", "", Nothing, "", "show the help" },

        CliOption { "split", "-o", "--out", "DIR", Folders, "", "folder for the frames" },
        CliOption { "split", "-h", "--help", "", Nothing, "", "show the help" },

        CliOption {
            "render", "", "--frames", "LIST", Nothing, "", "frames to draw, such as 1,3-5" },
        CliOption { "render", "", "--scale", "F", Nothing, "", "pixels per 20 twips" },
        CliOption { "render", "-o", "--out", "DIR", Folders, "", "folder for the PNG files" },
        CliOption { "render", "-h", "--help", "", Nothing, "", "show the help" },

        CliOption { "thumbnail", "-s", "--size", "SIZE", Nothing, "", "largest width and height" },
        CliOption { "thumbnail", "-h", "--help", "", Nothing, "", "show the help" },
    };

    // The extensions the conversions take, without their dots.
    constexpr auto kPictureExtensions = [] {
        // The size is the sum of the four tables, so the loop below fills each slot exactly once,
        // and a table that gains an entry grows this array with it.
        std::array<std::string_view,
            kGifExtensions.size() + kJpegExtensions.size() + kPngExtensions.size()
                + kWebpExtensions.size()>
            all {};
        std::size_t at = 0;
        // The four tables go in a fixed order, GIF, JPEG, PNG then WebP, and each keeps its own
        // order inside. Each entry is taken to start with its dot, which substr(1) drops, so
        // ".gif" becomes "gif". The views point into the tables' string literals, so they stay
        // valid for the whole program.
        for (const std::span<const char* const> kind :
            { std::span<const char* const>(kGifExtensions),
                std::span<const char* const>(kJpegExtensions),
                std::span<const char* const>(kPngExtensions),
                std::span<const char* const>(kWebpExtensions) })
            for (const char* extension : kind)
                all[at++] = std::string_view(extension).substr(1);
        return all;
    }();
    // These lists hold one extension each, for the completions that offer one kind of file; as
    // arrays they are returned as spans the same way as the picture list.
    constexpr std::array<std::string_view, 1> kProjectFileExtensions { "imx" };
    constexpr std::array<std::string_view, 1> kSplitExtensions { "gif" };
    constexpr std::array<std::string_view, 1> kMovieExtensions { "swf" };

} // namespace

std::span<const CliCommand> CliCommandTable()
{
    return kCommands;
}

std::span<const CliOption> CliOptionTable()
{
    return kOptions;
}

// Returns the first row whose command matches exactly and whose long or short name equals `name`.
// The command must match because --threads, --html, --html-player and --help have one row per
// command. Both "-o" and "--out" find the same split row, for example.
const CliOption* FindCliOption(std::string_view command, std::string_view name)
{
    const auto found = std::find_if(kOptions.begin(), kOptions.end(), [&](const CliOption& option) {
        return option.command == command && (option.longName == name || option.shortName == name);
    });
    return found == kOptions.end() ? nullptr : &*found;
}

std::span<const std::string_view> CompletionExtensions(Completion completion)
{
    // The three completions that offer no files fall through to an empty span. The spans returned
    // view namespace-scope arrays, so callers may keep them.
    switch (completion) {
    case Pictures:
        return kPictureExtensions;
    case Projects:
        return kProjectFileExtensions;
    case Gifs:
        return kSplitExtensions;
    case Movies:
        return kMovieExtensions;
    case Nothing:
    case Words:
    case Folders:
        break;
    }
    return {};
}

} // namespace brindlecast
