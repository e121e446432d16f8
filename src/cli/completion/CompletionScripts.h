#pragma once

#include "cli/CliOptionTable.h"

#include <string>
#include <vector>

namespace brindlecast
{

// The completion scripts of brindlecast-cli for each shell, made from the option table when the
// program is built, so that they offer exactly what the parsers take.
std::string BashCompletion();
std::string ZshCompletion();
std::string FishCompletion();

// The rows of `command` ("" for the options before a command).
std::vector<CliOption> OptionsOfCommand(std::string_view command);

// `words` joined by `separator`.
std::string Joined(const std::vector<std::string>& words, std::string_view separator);

// The extensions a completion offers, as words ("gif jpg ...").
std::string ExtensionWords(Completion completion);

} // namespace brindlecast
