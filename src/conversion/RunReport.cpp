#include "conversion/RunReport.h"

#include <utility>

namespace brindlecast
{

RunReport::RunReport(std::vector<std::string> reportLines)
    : lines(std::move(reportLines))
{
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
    return line.find("ERROR:") != std::string::npos;
}

bool IsProblemLine(const std::string& line)
{
    return IsErrorLine(line) || line.find("WARNING:") != std::string::npos;
}

} // namespace brindlecast
