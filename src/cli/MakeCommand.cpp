#include "cli/CliCommands.h"
#include "cli/CliUsage.h"
#include "cli/MakeOptions.h"
#include "cli/ProjectRun.h"
#include "conversion/ConversionValidation.h"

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
    // An option the run refuses is a mistake in the command, told as the others are.
    if (const Result<void> valid = ValidateConversion(request.project); !valid)
        return UsageError("make", valid.error().detail);
    if (!request.warning.empty())
        PrintMessage("make: warning: " + request.warning);
    // A movie of no picture helps nobody: the run says so instead of writing one.
    const ProjectPlace place { currentFolder, {}, false };
    if (request.movieToStandardOutput)
        return ConvertToStandardOutput(request.project, place, request.threads);
    return ConvertAndReport(request.project, place, request.threads);
}

} // namespace brindlecast
