/*
 * Holds the helpers shared by the three script generators. They select the option rows of one
 * command, join words with a separator, and spell a completion's extensions as space-separated
 * words.
 */
#include "cli/completion/CompletionScripts.h"

namespace brindlecast
{

std::vector<CliOption> OptionsOfCommand(std::string_view command)
{
    std::vector<CliOption> options;
    // Keeps the table's order; exact comparison, so "" selects only the options placed before a
    // command.
    for (const CliOption& option : CliOptionTable())
        if (option.command == command)
            options.push_back(option);
    return options;
}

std::string Joined(const std::vector<std::string>& words, std::string_view separator)
{
    std::string text;
    // The separator goes only between words, so an empty list gives "".
    for (const std::string& word : words)
        text += (text.empty() ? "" : std::string(separator)) + word;
    return text;
}

std::string ExtensionWords(Completion completion)
{
    std::vector<std::string> words;
    for (const std::string_view extension : CompletionExtensions(completion))
        words.emplace_back(extension);
    return Joined(words, " ");
}

} // namespace brindlecast
