/*
 * Is the entry point of brindlecast-cli. It sets the time locale and sets up the out-of-memory
 * handling and the removal of temporary files. Then it dispatches the first argument to a command
 * function, which receives the remaining arguments. A std::bad_alloc that escapes a command ends
 * the program through endForWantOfMemory.
 */
#include "base/VersionNotice.h"
#include "cli/CliCommands.h"
#include "cli/CliUsage.h"
#include "fileio/TemporaryFileRegistry.h"

#include <clocale>
#include <cstdio>
#include <map>
#include <new>
#include <string>
#include <vector>

using namespace brindlecast;

namespace
{

int RunCommandLine(const std::vector<std::string>& arguments)
{
    // With no arguments, the usage goes to stderr with the usage status; an explicit help request
    // prints it to stdout and succeeds.
    if (arguments.empty()) {
        std::fputs(kMainUsage.data(), stderr);
        return kExitUsage;
    }
    const std::string& command = arguments.front();
    // Only the first word is checked, so "convert --help" reaches the command itself.
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(kMainUsage.data(), stdout);
        return FlushedOutputStatus(kExitSuccess);
    }
    if (command == "--version") {
        std::fputs(VersionNotice("brindlecast-cli", BRINDLECAST_VERSION).c_str(), stdout);
        return FlushedOutputStatus(kExitSuccess);
    }
    const std::map<std::string, int (*)(const std::vector<std::string>&)> commands = {
        { "convert", RunConvertCommand },
        { "make", RunMakeCommand },
        { "info", RunInfoCommand },
        { "split", RunSplitCommand },
        { "render", RunRenderCommand },
        { "thumbnail", RunThumbnailCommand },
    };
    const auto found = commands.find(command);
    // An unknown command gets a message and a hint on stderr and the usage exit status.
    if (found == commands.end()) {
        PrintMessage("unknown command \"" + command + "\"");
        std::fputs("Try \"brindlecast-cli --help\".\n", stderr);
        return kExitUsage;
    }
    // The command sees only the words after its own name.
    return found->second({ arguments.begin() + 1, arguments.end() });
}

} // namespace

int main(int argc, char** argv)
{
    // Report stamps follow the user's date and time formats.
    std::setlocale(LC_TIME, "");
    // Set up before the try block, so it is in place before any command runs.
    fileio::endForWantOfMemoryWhenUncaught("brindlecast-cli");
    try {
        fileio::removeTemporaryFilesOnTermination();
        return RunCommandLine({ argv + 1, argv + argc });
    } catch (const std::bad_alloc&) {
        return fileio::endForWantOfMemory("brindlecast-cli");
    }
}
