#pragma once

#include <span>
#include <string_view>

namespace brindlecast
{

// What a shell offers for an option's value or a command's operands.
enum class Completion {
    Nothing, // free text: nothing to offer
    Words, // the fixed words of the row
    Pictures, // GIF, JPEG, PNG and WebP files (and folders to walk into)
    Projects, // .imx files
    Gifs, // .gif files
    Movies, // .swf files
    Folders,
};

// One option of one command of brindlecast-cli. The parsers accept exactly these options and
// the shell completions are generated from them, so an option added here is parsed, offered
// and completed from the start.
struct CliOption {
    std::string_view command; // "" for the options before a command
    std::string_view shortName; // "-m", or empty
    std::string_view longName; // "--mode"
    std::string_view valueName; // "MODE"; empty for a switch
    Completion completion;
    std::string_view words; // the values offered, separated by spaces, for Completion::Words
    std::string_view summary; // one line, for shells that show descriptions
};

// A command with what its operands are.
struct CliCommand {
    std::string_view name;
    Completion operands;
    std::string_view summary;
};

std::span<const CliCommand> CliCommandTable();
std::span<const CliOption> CliOptionTable();

// The row of `name` (short or long) among `command`'s options, or null.
const CliOption* FindCliOption(std::string_view command, std::string_view name);

// The extensions (without the dot, lower case) of the files a completion offers; empty for
// the completions that offer no files.
std::span<const std::string_view> CompletionExtensions(Completion completion);

} // namespace brindlecast
