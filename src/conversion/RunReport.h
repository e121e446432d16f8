#pragma once

#include <string>
#include <vector>

namespace brindlecast
{

// The report of one run: one stamped line per written movie and per problem. A plain value that
// refers to nothing of the run or its host, so it may cross threads (a queued signal). Its text
// ends every line in "\r\n", the form the output log cuts into lines. An ERROR line whose text
// is fixed (scripts read it) keeps the cause behind it apart, naming the file and what failed.
class RunReport
{
public:
    RunReport() = default;
    // `causes` holds one entry per line, empty where a line has none; missing entries are empty.
    explicit RunReport(std::vector<std::string> lines, std::vector<std::string> causes = {});

    bool Empty() const { return lines.empty(); }
    const std::vector<std::string>& Lines() const { return lines; }
    std::string Text() const;
    // The cause behind line `index`, empty when it has none.
    std::string Cause(std::size_t index) const;

private:
    std::vector<std::string> lines;
    std::vector<std::string> causes;
};

// A line that reports a problem rather than a written movie.
bool IsProblemLine(const std::string& line);
bool IsErrorLine(const std::string& line);

} // namespace brindlecast
