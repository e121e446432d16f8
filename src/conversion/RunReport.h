#pragma once

#include <string>
#include <vector>

namespace brindlecast
{

// The report of one run: one stamped line per written movie and per problem. A plain value that
// refers to nothing of the run or its host, so it may cross threads (a queued signal). Its text
// ends every line in "\r\n", the form the output log cuts into lines.
class RunReport
{
public:
    RunReport() = default;
    explicit RunReport(std::vector<std::string> lines);

    bool Empty() const { return lines.empty(); }
    const std::vector<std::string>& Lines() const { return lines; }
    std::string Text() const;

private:
    std::vector<std::string> lines;
};

// A line that reports a problem rather than a written movie.
bool IsProblemLine(const std::string& line);
bool IsErrorLine(const std::string& line);

} // namespace brindlecast
