/*
 * Generates the fish completion script. A fixed preamble defines a helper that lists folders and
 * files matching extensions, and turns off file completion unless it is offered. Then come one
 * line per command, offered only before a subcommand, and one line per option, guarded by its
 * command's condition. Last comes one line per command giving its operand candidates. Any file
 * completion comes only from these lines.
 */
#include "cli/completion/CompletionScripts.h"

namespace brindlecast
{
namespace
{

    // `text` inside single quotes, as fish reads them.
    std::string Quoted(std::string_view text)
    {
        std::string quoted = "'";
        for (const char c : text) {
            if (c == '\'' || c == '\\')
                quoted += '\\';
            quoted += c;
        }
        return quoted + "'";
    }

    // The candidates of a value or an operand, as the argument of `complete -a`; empty when
    // there is nothing to offer.
    std::string Candidates(Completion completion, std::string_view words)
    {
        switch (completion) {
        case Completion::Nothing:
            return "";
        case Completion::Words:
            return Quoted(words);
        case Completion::Folders:
            // Fish runs command substitutions in the candidate string when completing, so the
            // folders are listed at that time.
            return "'(__fish_complete_directories)'";
        case Completion::Pictures:
        case Completion::Projects:
        case Completion::Gifs:
        case Completion::Movies:
            break;
        }
        // For example '(__brindlecast_cli_files gif jpg)', which is evaluated on each completion
        // and filtered by extension.
        return "'(__brindlecast_cli_files " + ExtensionWords(completion) + ")'";
    }

    std::string Condition(std::string_view command)
    {
        // Options before a command are offered only while no subcommand has been typed.
        return command.empty() ? "__fish_use_subcommand"
                               : Quoted("__fish_seen_subcommand_from " + std::string(command));
    }

    std::string OptionLine(const CliOption& option)
    {
        std::string line = "complete -c brindlecast-cli -n " + Condition(option.command);
        if (!option.shortName.empty())
            line += " -s " + std::string(option.shortName.substr(1));
        line += " -l " + std::string(option.longName.substr(2));
        if (!option.valueName.empty()) {
            // -x marks that the option takes an argument and that no files are offered for it, so
            // only the -a candidates appear.
            line += " -x";
            if (const std::string candidates = Candidates(option.completion, option.words);
                !candidates.empty())
                line += " -a " + candidates;
        }
        return line + " -d " + Quoted(option.summary) + "\n";
    }

} // namespace

std::string FishCompletion()
{
    std::string script
        = R"(# fish completion for brindlecast-cli, made from the command line's option table when
# brindlecast-cli was built: the commands, each command's options and their values, and the
# files each command takes, chosen by extension in any letter case.

# The folders and the files with one of the given extensions that start with the word being
# completed.
function __brindlecast_cli_files
    set -l word (commandline -ct)
    for path in $word*
        if test -d $path
            printf '%s/\n' $path
        else if contains -- (string lower -- (string match -r '[^.]*$' -- $path)) $argv
            and string match -q '*.*' -- $path
            printf '%s\n' $path
        end
    end
end

# Nothing but what is offered here: no file names where an option takes none.
complete -c brindlecast-cli -f
)";
    // The command names themselves are offered only as the first word.
    for (const CliCommand& command : CliCommandTable())
        script += "complete -c brindlecast-cli -n __fish_use_subcommand -a " + Quoted(command.name)
            + " -d " + Quoted(command.summary) + "\n";
    for (const CliOption& option : CliOptionTable())
        script += OptionLine(option);
    // Operand candidates per command, after the options; files appear only here or for an option
    // whose value takes them.
    for (const CliCommand& command : CliCommandTable())
        script += "complete -c brindlecast-cli -n " + Condition(command.name) + " -a "
            + Candidates(command.operands, {}) + "\n";
    return script;
}

} // namespace brindlecast
