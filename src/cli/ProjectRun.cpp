#include "cli/ProjectRun.h"

#include "cli/CliCommands.h"
#include "cli/CliHost.h"
#include "conversion/ConversionModes.h"
#include "conversion/ConversionValidation.h"
#include "conversion/ImagePaths.h"
#include "project/Project.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace brindlecast
{

ProjectPlace PlaceOfProjectFile(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    const std::string file = error ? path : absolute.lexically_normal().string();
    return { FolderPart(file), file };
}

int ConvertAndReport(const Project& project, const ProjectPlace& place, unsigned compressionThreads)
{
    const Result<void> valid = ValidateConversion(project);
    if (!valid) {
        PrintMessage(valid.error().detail);
        return kExitUsage;
    }
    CliHost host(CliHost::StampClock(), place, compressionThreads);
    InstallCancelOnInterrupt();
    const RunReport report = ConvertProject(project, host);
    for (const auto& line : report.Lines())
        std::printf("%s\n", line.c_str());
    // Scripts read the report from here; losing it must not look like success.
    const auto& lines = report.Lines();
    return FlushedOutputStatus(
        std::any_of(lines.begin(), lines.end(), IsErrorLine) ? kExitErrorLines : kExitSuccess);
}

} // namespace brindlecast
