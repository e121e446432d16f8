/*
 * Helpers the commands share: messages on standard error behind the tool's name, usage errors with
 * a pointer to the command's help, and an exit status that turns into the error-lines status when
 * standard output could not be written.
 */
#include "cli/CliCommands.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace brindlecast
{

void PrintMessage(const std::string& text)
{
    std::string message = text;
    // Each "\r\n" loses its "\r" so a message keeps plain line feeds, so "a\r\nb" prints as
    // "a\nb"; the next search starts at the kept "\n".
    for (std::size_t at = message.find("\r\n"); at != std::string::npos;
         at = message.find("\r\n", at))
        message.erase(at, 1);
    std::fprintf(stderr, "brindlecast-cli: %s\n", message.c_str());
}

int UsageError(const std::string& command, const std::string& problem)
{
    PrintMessage(command + ": " + problem);
    std::fprintf(stderr, "Try \"brindlecast-cli %s --help\".\n", command.c_str());
    return kExitUsage;
}

int FlushedOutputStatus(int status)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        PrintMessage("could not write to standard output");
        return kExitErrorLines;
    }
    return status;
}

bool CreateOutputFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error)
        return true;
    PrintMessage(folder + ": cannot create the folder (" + error.message() + ")");
    return false;
}

bool AsksForHelp(const std::vector<std::string>& arguments)
{
    return std::any_of(arguments.begin(), arguments.end(),
        [](const std::string& argument) { return argument == "--help" || argument == "-h"; });
}

} // namespace brindlecast
