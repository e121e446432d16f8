/*
 * Builds Project values for tests and writes them to disk as the program's own project-file text,
 * either as produced or with its line ends cut to Unix form.
 */
#include "ProjectFiles.h"

#include "ScratchFolder.h"
#include "project/ProjectFileWriter.h"

namespace brindlecast::reliability
{

Project makeProject(
    const std::vector<std::string>& images, const std::string& output, int actionType)
{
    Project project;
    project.actionType = actionType;
    project.outputName = output;
    project.images = images;
    return project;
}

std::filesystem::path writeProject(
    const std::filesystem::path& path, const Project& project, LineEnds ends)
{
    Project named;
    named.AssignFrom(project);
    named.fileName = path.string();
    std::string text = ProjectFileText(named);
    // Only the '\r' is erased, so the next search starts at the kept '\n' and moves on: "a\r\nb"
    // becomes "a\nb".
    if (ends == LineEnds::Unix)
        for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
            text.erase(at, 1);
    writeFile(path, text);
    return path;
}

} // namespace brindlecast::reliability
