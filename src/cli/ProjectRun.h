#pragma once

#include <string>

namespace brindlecast
{

class Project;

// Where a run's project lives: a bare or relative output name is taken from `outputFolder`
// (ending in "/"), and no movie is written over `projectFile` (empty when there is none).
// Without `writesEmptyMovie`, a movie that none of the pictures reached is reported as not
// written instead of being written empty.
struct ProjectPlace {
    std::string outputFolder;
    std::string projectFile;
    bool writesEmptyMovie = true;
};

// The place of the project file at `path`: its own folder, made absolute.
ProjectPlace PlaceOfProjectFile(const std::string& path);

// Validates the project as "Start Conversion" does and runs its packing mode. The report lines
// go to standard output, each ending in "\n"; a validation message goes to standard error.
// Returns the exit status: 0 without error lines, 1 with them, 2 when validation refused.
// `compressionThreads` 0 takes the machine's count.
int ConvertAndReport(
    const Project& project, const ProjectPlace& place, unsigned compressionThreads);

// "make --output -": runs the project as ConvertAndReport does, into a temporary folder of its
// own, and copies the finished movie to standard output (its header's sizes are known only at
// the end); the report lines go to standard error, naming the movie "-". Refuses a terminal as
// standard output.
int ConvertToStandardOutput(
    Project project, const ProjectPlace& place, unsigned compressionThreads);

} // namespace brindlecast
