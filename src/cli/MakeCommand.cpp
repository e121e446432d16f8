#include "cli/CliCommands.h"
#include "cli/CliUsage.h"
#include "cli/MakeOptions.h"
#include "cli/ProjectRun.h"

#include <cstdio>
#include <filesystem>

namespace brindlecast
{

int RunMakeCommand(const std::vector<std::string>& arguments)
{
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    const std::string currentFolder = error ? "./" : current.string() + "/";
    const MakeRequest request = ParseMakeArguments(arguments, currentFolder);
    if (request.help) {
        std::fputs(MakeUsage().c_str(), stdout);
        return kExitSuccess;
    }
    if (!request.usageError.empty())
        return UsageError("make", request.usageError);
    if (!request.warning.empty())
        PrintMessage("make: warning: " + request.warning);
    if (request.movieToStandardOutput)
        return ConvertToStandardOutput(request.project, { currentFolder, {} }, request.threads);
    return ConvertAndReport(request.project, { currentFolder, {} }, request.threads);
}

} // namespace brindlecast
