/*
 * Generates the bash completion script as text. It is made of a fixed head, a middle built from
 * the command and option tables, and a fixed tail. The head defines a file filter and opens the
 * completion function. The middle completes the first word from command names and the options that
 * come before a command. It then selects, in a case on the command word, that command's option
 * names and operand extensions. A second case on "command:previous word" completes option values
 * and returns. The tail uses the variables set by the middle and closes the function.
 */
#include "cli/completion/CompletionScripts.h"

namespace brindlecast
{
namespace
{

    // Ends inside the open body of _brindlecast_cli; the text BashCompletion appends, followed by
    // kTail, completes it.
    constexpr std::string_view kHead
        = R"(# bash completion for brindlecast-cli                                  -*- shell-script -*-
# Made from the command line's option table when brindlecast-cli was built: the commands, each
# command's options, the values of the options that take one and the files each command
# takes, chosen by extension in any letter case.

# Adds to COMPREPLY the folders and the files with one of the given extensions that start
# with $1.
_brindlecast_cli_files()
{
    local current=$1 name lowered extension names
    shift
    compopt -o filenames 2>/dev/null
    mapfile -t names < <(compgen -f -- "$current")
    for name in "${names[@]}"; do
        if [[ -d $name ]]; then
            COMPREPLY+=("$name")
            continue
        fi
        lowered=${name,,}
        for extension in "$@"; do
            if [[ $lowered == *."$extension" ]]; then
                COMPREPLY+=("$name")
                break
            fi
        done
    done
}

_brindlecast_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()

    # "--mode=li" reaches us as "--mode" "=" "li" (or "--mode" "=" while nothing follows).
    if [[ $cur == = ]]; then
        cur=""
    elif [[ $prev == = && $COMP_CWORD -ge 3 ]]; then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi

)";

    // Relies on $cur, $options and $extensions from the generated part. The loop starts at word 2
    // to skip the program name and the command word.
    constexpr std::string_view kTail = R"(
    # After "--" every word is an operand.
    local i ended=""
    for ((i = 2; i < COMP_CWORD; i++)); do
        [[ ${COMP_WORDS[i]} == -- ]] && ended=1
    done
    if [[ -z $ended && $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        return
    fi
    # shellcheck disable=SC2086 # one extension a word
    _brindlecast_cli_files "$cur" $extensions
} &&
    complete -F _brindlecast_cli brindlecast-cli

# ex: filetype=sh
)";

    // Each option gives its short name, if any, then its long one, for example "-s --size".
    std::string NamesOf(const std::vector<CliOption>& options)
    {
        std::vector<std::string> names;
        for (const CliOption& option : options) {
            if (!option.shortName.empty())
                names.emplace_back(option.shortName);
            names.emplace_back(option.longName);
        }
        return Joined(names, " ");
    }

    // What the value of `option` completes to, as the body of a case branch.
    std::string ValueAction(const CliOption& option)
    {
        switch (option.completion) {
        case Completion::Nothing:
            return "";
        case Completion::Words:
            // The words go inside double quotes as they are, without escaping.
            return "mapfile -t COMPREPLY < <(compgen -W \"" + std::string(option.words)
                + "\" -- \"$cur\")";
        case Completion::Folders:
            // compopt makes bash treat the results as file names, for example quoting them and
            // marking folders.
            return "compopt -o filenames 2>/dev/null\n"
                   "            mapfile -t COMPREPLY < <(compgen -d -- \"$cur\")";
        case Completion::Pictures:
        case Completion::Projects:
        case Completion::Gifs:
        case Completion::Movies:
            break;
        }
        // Picture, project, GIF and movie kinds share the extension filter, for example
        // `_brindlecast_cli_files "$cur" gif`.
        return "_brindlecast_cli_files \"$cur\" " + ExtensionWords(option.completion);
    }

} // namespace

std::string BashCompletion()
{
    // The first word may be a command or one of the options that come before a command (command
    // "").
    std::vector<std::string> first;
    for (const CliCommand& command : CliCommandTable())
        first.emplace_back(command.name);
    first.push_back(NamesOf(OptionsOfCommand("")));

    std::string script(kHead);
    script += "    if ((COMP_CWORD == 1)); then\n"
              "        mapfile -t COMPREPLY < <(compgen -W \""
        + Joined(first, " ") + "\" -- \"$cur\")\n        return\n    fi\n\n";

    // Value branches are collected in `values` during this same loop and emitted afterwards as a
    // second case.
    script += "    local command=${COMP_WORDS[1]} options extensions\n    case $command in\n";
    std::string values;
    for (const CliCommand& command : CliCommandTable()) {
        const std::string name(command.name);
        const std::vector<CliOption> options = OptionsOfCommand(name);
        script += "        " + name + ")\n            options=\"" + NamesOf(options)
            + "\"\n            extensions=\"" + ExtensionWords(command.operands)
            + "\"\n            ;;\n";
        for (const CliOption& option : options) {
            if (option.valueName.empty())
                continue;
            std::string patterns;
            // Matches `$command:$prev`, for example "thumbnail:-s | thumbnail:--size".
            if (!option.shortName.empty())
                patterns = name + ":" + std::string(option.shortName) + " | ";
            patterns += name + ":" + std::string(option.longName);
            const std::string action = ValueAction(option);
            // Every value branch returns, so the tail's option and file completion never runs for
            // a word that is an option's value.
            values += "        " + patterns + ")\n"
                + (action.empty() ? "" : "            " + action + "\n")
                + "            return\n            ;;\n";
        }
    }
    // An unknown command offers nothing.
    script += "        *) return ;;\n    esac\n\n";
    script += "    # Values of the options that take one.\n    case $command:$prev in\n" + values
        + "    esac\n";
    script += kTail;
    return script;
}

} // namespace brindlecast
