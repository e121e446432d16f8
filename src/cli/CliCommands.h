#pragma once

#include "conversion/RunExitStatus.h"

#include <string>
#include <vector>

namespace brindlecast
{

// The commands of brindlecast-cli, each given the arguments after its name; each returns the
// process's exit status.
int RunConvertCommand(const std::vector<std::string>& arguments);
int RunMakeCommand(const std::vector<std::string>& arguments);
int RunInfoCommand(const std::vector<std::string>& arguments);
int RunSplitCommand(const std::vector<std::string>& arguments);
int RunRenderCommand(const std::vector<std::string>& arguments);
int RunThumbnailCommand(const std::vector<std::string>& arguments);

// "brindlecast-cli: " + text on standard error; "\r\n" in the text becomes "\n".
void PrintMessage(const std::string& text);
// A usage problem of `command`, with the hint to its --help.
int UsageError(const std::string& command, const std::string& problem);
bool AsksForHelp(const std::vector<std::string>& arguments);
// Flushes standard output; when what was printed there was lost (a full disk, a closed pipe),
// says so and gives kExitErrorLines, else `status`.
int FlushedOutputStatus(int status);
// Makes `folder` and the folders on the way to it, as --out promises; false after saying why.
bool CreateOutputFolder(const std::string& folder);

} // namespace brindlecast
