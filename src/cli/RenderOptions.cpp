/*
 * Parses the arguments of "render". ParseCliArguments separates options from operands, and the
 * values of --out, --frames and --scale are checked here. Frame lists are kept as ranges, and
 * ExpandFrames turns them into numbers once the movie's frame count is known.
 */
#include "cli/RenderOptions.h"

#include "cli/CliArguments.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace brindlecast
{
namespace
{

    std::optional<int> ParseFrameNumber(std::string_view text)
    {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Refuses 0 and negatives as well as trailing text: "-3" parses but fails the value < 1
        // test.
        if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < 1)
            return std::nullopt;
        return value;
    }

    std::optional<double> ParseScale(const std::string& text)
    {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The range test is negated so that NaN, for which every comparison is false, is refused
        // too.
        if (error != std::errc() || end != text.data() + text.size() || text.empty()
            || !(value >= kMinRenderScale && value <= kMaxRenderScale))
            return std::nullopt;
        return value;
    }

} // namespace

std::vector<FrameRange> ParseFrameList(const std::string& text)
{
    std::vector<FrameRange> ranges;
    std::string_view rest = text;
    while (true) {
        const auto comma = rest.find(',');
        const std::string_view item = rest.substr(0, comma);
        // In "3-5" the dash splits the item; an item without one is a single frame. "3-", "8-2",
        // "1--3" and an empty item, as in "1,", each make the whole list empty.
        const auto dash = item.find('-');
        const auto first = ParseFrameNumber(item.substr(0, dash));
        const auto last
            = dash == std::string_view::npos ? first : ParseFrameNumber(item.substr(dash + 1));
        if (!first || !last || *last < *first)
            return {};
        ranges.push_back({ *first, *last });
        if (comma == std::string_view::npos)
            return ranges;
        rest.remove_prefix(comma + 1);
    }
}

std::vector<int> ExpandFrames(const std::vector<FrameRange>& ranges, int frameCount)
{
    // With frameCount 0 the range 1-0 yields no frames.
    if (ranges.empty())
        return ExpandFrames({ { 1, frameCount } }, frameCount);
    std::vector<int> frames;
    // Indexed by frame number up to frameCount, and the clamp drops numbers past it: ranges 2-4
    // and 3-6 with five frames give 2, 3, 4, 5.
    std::vector<bool> seen(static_cast<size_t>(std::max(frameCount, 0)) + 1, false);
    for (const FrameRange& range : ranges)
        for (int frame = range.first; frame <= std::min(range.last, frameCount); ++frame)
            if (!seen[static_cast<size_t>(frame)]) {
                seen[static_cast<size_t>(frame)] = true;
                frames.push_back(frame);
            }
    return frames;
}

std::string ParseRenderArguments(const std::vector<std::string>& arguments, RenderRequest& request)
{
    const CliArguments parsed = ParseCliArguments("render", arguments);
    if (!parsed.usageError.empty())
        return parsed.usageError;
    // A repeated option overwrites the value given earlier.
    for (const auto& [option, value] : parsed.options) {
        if (option->longName == "--out") {
            if (value.empty())
                return "--out needs a folder";
            request.outFolder = value;
        } else if (option->longName == "--frames") {
            request.frames = ParseFrameList(value);
            if (request.frames.empty())
                return "--frames takes frame numbers from 1 such as 1,5,10 or 2-8, not \"" + value
                    + "\"";
        } else if (option->longName == "--scale") {
            const auto scale = ParseScale(value);
            if (!scale)
                return "--scale takes a number from 0.05 to 16, not \"" + value + "\"";
            request.scale = *scale;
        }
    }
    if (parsed.operands.size() != 1 || parsed.operands.front().empty())
        return "expects one movie";
    request.movie = parsed.operands.front();
    // The operand is checked first, so a missing movie is reported before a missing --out.
    if (request.outFolder.empty())
        return "--out DIR is required";
    return "";
}

} // namespace brindlecast
