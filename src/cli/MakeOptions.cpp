/*
 * Turns the arguments after "make" into a Project to convert. Arguments that are not options
 * become image paths made absolute against the current folder. SplitOption normalises each option,
 * short or long, and its value comes after "=" or from the next argument; ApplyOption then writes
 * it into the project. The first problem ends the parse and is returned as the request's
 * usageError. Checks on the whole request run after the loop, so options may come in any order.
 */
#include "cli/MakeOptions.h"

#include "cli/CliUsage.h"
#include "cli/ThreadsOption.h"
#include "conversion/GifTiming.h"
#include "conversion/ImagePaths.h"
#include "project/ProjectOptions.h"

#include <charconv>
#include <map>
#include <optional>

namespace brindlecast
{
namespace
{

    std::optional<int> ParseInteger(const std::string& text)
    {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Refuses empty text, trailing characters and values outside int's range: "12x" stops at
        // 'x' and "99999999999" overflows, and both give nothing.
        if (error != std::errc() || end != text.data() + text.size() || text.empty())
            return std::nullopt;
        return value;
    }

    // A mode by its name or by its number in the project file.
    std::optional<PackingMode> ParseMode(const std::string& text)
    {
        static const std::map<std::string, PackingMode> names = { { "all", PackingMode::AllInOne },
            { "each", PackingMode::EachImage }, { "library", PackingMode::ImageLibrary } };
        if (const auto found = names.find(text); found != names.end())
            return found->second;
        const auto number = ParseInteger(text);
        // Names are tried first, so only text that names no mode is read as a number, and
        // PackingModeOf decides which numbers are modes.
        return number ? PackingModeOf(*number) : std::nullopt;
    }

    std::string Absolute(const std::string& path, const std::string& currentFolder)
    {
        // Empty and '/'-rooted paths are kept, and anything else is prefixed without normalising:
        // "a.gif" in "/home/u/" gives "/home/u/a.gif", and "../a.gif" keeps its "..".
        return path.empty() || path.front() == '/' ? path : currentFolder + path;
    }

    // Splits "--name=value" and recognises the short forms; the value is empty when it has to
    // come from the next argument.
    struct OptionName {
        std::string name;
        std::optional<std::string> inlineValue;
    };

    OptionName SplitOption(const std::string& argument)
    {
        static const std::map<std::string, std::string> shortNames
            = { { "-m", "--mode" }, { "-o", "--output" }, { "-r", "--frame-rate" },
                  { "-d", "--delay" }, { "-l", "--link" }, { "-t", "--target" },
                  { "-b", "--background" }, { "-q", "--quality" }, { "-h", "--help" } };
        const auto equals = argument.find('=');
        // Only an argument starting with "--" is split, at its first '=': "--link=a=b" gives
        // "--link" with "a=b". "--output=" gives an empty value that is present, so the next
        // argument is not taken. "-o=x" is not split and ends as the unknown option "-o=x".
        if (argument.rfind("--", 0) == 0 && equals != std::string::npos)
            return { argument.substr(0, equals), argument.substr(equals + 1) };
        const auto found = shortNames.find(argument);
        // A short form matches only as the whole argument, so "-mall" stays as written and
        // ApplyOption reports it as unknown.
        return { found == shortNames.end() ? argument : found->second, std::nullopt };
    }

    std::string RangeError(const std::string& option, const OptionRange& range)
    {
        return option + " takes a whole number from " + RangeText(range);
    }

    // The option's value when it is a whole number in `range`.
    std::optional<int> ParseInRange(const std::string& text, const OptionRange& range)
    {
        const auto value = ParseInteger(text);
        // Text that is no number and a number out of range both give nothing, so the caller
        // reports both with the range message.
        return value && range.Contains(*value) ? value : std::nullopt;
    }

    // Applies one option with its value; returns the usage problem, if any.
    std::string ApplyOption(Project& project, const std::string& option, const std::string& value,
        const std::string& currentFolder)
    {
        if (option == "--mode") {
            const auto mode = ParseMode(value);
            if (!mode)
                return "--mode takes all, each or library";
            project.actionType = ActionTypeOf(*mode);
        } else if (option == "--output") {
            if (value.empty())
                return "--output needs a file name";
            if (!NamesAFile(value))
                return "--output needs a file name, not a folder: " + value;
            project.outputName = Absolute(value, currentFolder);
        } else if (option == "--frame-rate" && value == "auto") {
            project.exactTiming = true;
        } else if (option == "--frame-rate") {
            const auto rate = ParseInRange(value, kFrameRateRange);
            if (!rate)
                return RangeError(option, kFrameRateRange) + ", or auto";
            project.frameRate = *rate;
        } else if (option == "--delay") {
            const auto delay = ParseInRange(value, kImageDelayRange);
            if (!delay)
                return RangeError(option, kImageDelayRange);
            project.imageDelay = *delay;
        } else if (option == "--animation") {
            if (value != "browser" && value != "frames")
                return "--animation takes browser or frames";
            project.browserAnimation = value == "browser";
        } else if (option == "--quality") {
            const auto quality = ParseInRange(value, kLossyQualityRange);
            if (!quality)
                return RangeError(option, kLossyQualityRange);
            project.lossyQuality = *quality;
        } else if (option == "--lossless") {
            return "--lossless takes no value";
        } else if (option == "--link") {
            project.link = value;
        } else if (option == "--target") {
            project.linkTarget = value;
        } else if (option == "--background") {
            const long color = ParseBackgroundColor(value);
            if (color < 0)
                return "--background takes a colour as #RRGGBB";
            project.backgroundColor = static_cast<std::int32_t>(color);
        } else {
            // "--help", "--threads" and a bare "--lossless" are handled by the parser, so they
            // never reach this branch.
            return "unknown option " + option;
        }
        return {};
    }

} // namespace

long ParseBackgroundColor(const std::string& text)
{
    if (text.size() != 7 || text.front() != '#')
        return -1;
    unsigned long rgb = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + 7, rgb, 16);
    if (error != std::errc() || end != text.data() + 7)
        return -1;
    const unsigned long red = rgb >> 16, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
    // Reorders the bytes so red lands in the low byte: "#FF8000" reads as 0xFF8000, giving red
    // 0xFF, green 0x80 and blue 0x00, and returns 0x0080FF. The result is at most 0xFFFFFF, so it
    // can never be mistaken for -1.
    return static_cast<long>(red | green << 8 | blue << 16);
}

MakeRequest ParseMakeArguments(
    const std::vector<std::string>& arguments, const std::string& currentFolder)
{
    MakeRequest request;
    request.project.outputName = Absolute(request.project.outputName, currentFolder);
    bool optionsEnded = false;
    bool backgroundGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // "-", an empty argument and anything after "--" count as images, not options.
        if (optionsEnded || argument == "-" || argument.empty() || argument.front() != '-') {
            request.project.images.push_back(Absolute(argument, currentFolder));
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        OptionName option = SplitOption(argument);
        // Help returns at once, so arguments after it are not read; a problem in an earlier option
        // has already returned.
        if (option.name == "--help") {
            request.help = true;
            return request;
        }
        // Only a bare --lossless takes no value, so in "--lossless a.gif" the a.gif stays an
        // image.
        if (option.name == "--lossless" && !option.inlineValue) {
            request.project.losslessPictures = true;
            continue;
        }
        if (!option.inlineValue) {
            // The next argument is taken as the value even when it starts with '-': "--link -x"
            // links to "-x". An unknown option also consumes its next argument before it is
            // reported.
            if (i + 1 == arguments.size()) {
                request.usageError = option.name + " needs a value";
                return request;
            }
            option.inlineValue = arguments[++i];
        }
        backgroundGiven = backgroundGiven || option.name == "--background";
        if (option.name == "--threads") {
            // The thread count goes to the request rather than the project. A failed count leaves
            // 0 and reports ThreadCountError.
            const auto threads = ParseThreadCount(*option.inlineValue);
            request.threads = threads.value_or(0);
            request.usageError = threads ? "" : ThreadCountError();
        } else {
            request.usageError
                = ApplyOption(request.project, option.name, *option.inlineValue, currentFolder);
        }
        if (!request.usageError.empty())
            return request;
    }
    // These checks run in this order and only the first that fails is reported. The background
    // warning is given only when none of them fails.
    if (request.project.images.empty())
        request.usageError = "no images given";
    else if (request.project.images.size() > kMaxProjectImages)
        request.usageError = "given " + TooManyImagesText();
    else if (request.project.exactTiming
        && !ExactTimingApplies(request.project.browserAnimation, request.project.images))
        request.usageError
            = "--frame-rate auto times the GIFs' own delays: add --animation browser";
    else if (backgroundGiven && request.project.actionType != ActionTypeOf(PackingMode::AllInOne))
        request.warning = "--background is used by the mode all only: the modes each and library "
                          "write movies on white";
    return request;
}

} // namespace brindlecast
