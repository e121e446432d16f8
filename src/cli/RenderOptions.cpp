#include "cli/RenderOptions.h"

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
        if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < 1)
            return std::nullopt;
        return value;
    }

    std::optional<double> ParseScale(const std::string& text)
    {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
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
    if (ranges.empty())
        return ExpandFrames({ { 1, frameCount } }, frameCount);
    std::vector<int> frames;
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
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> value;
        if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != name.npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        if (name == "-o")
            name = "--out";
        const bool takesValue = name == "--out" || name == "--frames" || name == "--scale";
        if (takesValue && !value) {
            if (i + 1 == arguments.size())
                return name + " needs a value";
            value = arguments[++i];
        }
        if (name == "--out") {
            if (value->empty())
                return "--out needs a folder";
            request.outFolder = *value;
        } else if (name == "--frames") {
            request.frames = ParseFrameList(*value);
            if (request.frames.empty())
                return "--frames takes frame numbers from 1 such as 1,5,10 or 2-8, not \"" + *value
                    + "\"";
        } else if (name == "--scale") {
            const auto scale = ParseScale(*value);
            if (!scale)
                return "--scale takes a number from 0.05 to 16, not \"" + *value + "\"";
            request.scale = *scale;
        } else if (!name.empty() && name.front() == '-') {
            return "unknown option " + name;
        } else if (request.movie.empty()) {
            request.movie = name;
        } else {
            return "expects one movie";
        }
    }
    if (request.movie.empty())
        return "expects one movie";
    if (request.outFolder.empty())
        return "--out DIR is required";
    return "";
}

} // namespace brindlecast
