#include "cli/CliArguments.h"
#include "cli/CliCommands.h"
#include "cli/CliUsage.h"
#include "cli/ProjectRun.h"
#include "cli/ThreadsOption.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectOptions.h"

#include <cstdio>
#include <string>
#include <vector>

namespace brindlecast
{

namespace
{
    struct ConvertRequest {
        std::string projectPath;
        unsigned threads = 0; // 0: the machine's count
        std::string usageError;
        bool webPage = false; // --html, beside what the project asks for
        std::optional<std::string> webPlayerUrl = std::nullopt; // --html-player
    };

    // One project file, with "--threads N" (or "--threads=N"), --html and --html-player URL
    // before or after it.
    ConvertRequest ParseConvertArguments(const std::vector<std::string>& arguments)
    {
        const CliArguments parsed = ParseCliArguments("convert", arguments);
        if (!parsed.usageError.empty())
            return { {}, 0, parsed.usageError };
        ConvertRequest request;
        for (const auto& given : parsed.options) {
            if (given.option->longName == "--html") {
                request.webPage = true;
                continue;
            }
            if (given.option->longName == "--html-player") {
                request.webPlayerUrl = given.value;
                continue;
            }
            const auto count = ParseThreadCount(given.value);
            if (!count)
                return { {}, 0, ThreadCountError() };
            request.threads = *count;
        }
        if (parsed.operands.size() != 1 || parsed.operands.front().empty())
            return { {}, 0, "expects one project file" };
        request.projectPath = parsed.operands.front();
        return request;
    }
} // namespace

int RunConvertCommand(const std::vector<std::string>& arguments)
{
    if (AsksForHelp(arguments)) {
        std::fputs(ConvertUsage().c_str(), stdout);
        return kExitSuccess;
    }
    const ConvertRequest request = ParseConvertArguments(arguments);
    if (!request.usageError.empty())
        return UsageError("convert", request.usageError);

    Project project, saved;
    const Result<LoadedProject> loaded = LoadProjectFile(request.projectPath, project, saved);
    if (const std::string& message = LoadMessage(loaded); !message.empty())
        PrintMessage(message);
    if (!loaded)
        return kExitUsage;
    if (!PackingModeOf(project.actionType)) {
        PrintMessage(
            request.projectPath + ": unknown packing mode " + std::to_string(project.actionType));
        return kExitUsage;
    }
    // A project file may hold anything; the window's option controls take the values into
    // their ranges. Validation sees a 0 as stored, so that it gets its message.
    if (project.frameRate != 0)
        project.frameRate = kFrameRateRange.Clamp(project.frameRate);
    if (project.imageDelay != 0)
        project.imageDelay = kImageDelayRange.Clamp(project.imageDelay);
    // For this run only, as the output name: the project file is never rewritten.
    project.webPage = project.webPage || request.webPage || request.webPlayerUrl;
    if (request.webPlayerUrl)
        project.webPlayerUrl = *request.webPlayerUrl;
    // A relative output is taken from the project file's folder, wherever the command runs.
    return ConvertAndReport(project, PlaceOfProjectFile(request.projectPath), request.threads);
}

} // namespace brindlecast
