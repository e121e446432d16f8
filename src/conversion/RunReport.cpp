/*
 * Holds a run's report lines with their optional causes, joins the lines into CRLF text, and
 * classifies a line by the ERROR: or WARNING: marker it contains.
 */
#include "conversion/RunReport.h"

#include <utility>

namespace brindlecast
{

RunReport::RunReport(std::vector<std::string> reportLines, std::vector<std::string> lineCauses)
    : lines(std::move(reportLines))
    , causes(std::move(lineCauses))
{
}

std::string RunReport::Cause(std::size_t index) const
{
    // causes may be shorter than lines, so an index past its end gives an empty cause.
    return index < causes.size() ? causes[index] : std::string();
}

std::string RunReport::Text() const
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

bool IsErrorLine(const std::string& line)
{
    // The marker is searched for anywhere in the line, because each line begins with its stamp.
    return line.find("ERROR:") != std::string::npos;
}

bool IsProblemLine(const std::string& line)
{
    return IsErrorLine(line) || line.find("WARNING:") != std::string::npos;
}

} // namespace brindlecast
