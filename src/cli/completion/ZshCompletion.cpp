/*
 * Generates the zsh completion function. An outer _arguments call handles the options that come
 * before a command and sets a state for the command word or the words after it. In the "command"
 * state, _describe offers the commands with their summaries. In the "argument" state, each command
 * gets its own _arguments -S call with its options and an operand spec. ArgumentEntry builds each
 * option spec, using Quoted, Described and Action for quoting, escaping and value completion.
 */
#include "cli/completion/CompletionScripts.h"

namespace brindlecast
{
namespace
{

    // `text` inside single quotes.
    std::string Quoted(std::string_view text)
    {
        std::string quoted = "'";
        for (const char c : text)
            quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return quoted + "'";
    }

    // Escapes what _arguments and _describe read as syntax in a description.
    std::string Described(std::string_view text)
    {
        std::string escaped;
        for (const char c : text) {
            // For example "a:b" becomes "a\:b", so the colon is not read as a field separator of
            // the spec.
            if (c == ':' || c == '[' || c == ']' || c == '\\')
                escaped += '\\';
            escaped += c;
        }
        return escaped;
    }

    std::string Action(Completion completion, std::string_view words)
    {
        switch (completion) {
        case Completion::Nothing:
            // A single space, which _arguments takes as a value with nothing to offer.
            return " ";
        case Completion::Words:
            return "(" + std::string(words) + ")";
        case Completion::Folders:
            return "_files -/";
        case Completion::Pictures:
        case Completion::Projects:
        case Completion::Gifs:
        case Completion::Movies:
            break;
        }
        std::string alternatives = ExtensionWords(completion);
        for (char& c : alternatives)
            if (c == ' ')
                c = '|';
        // Spaces become alternatives, for example "gif jpg" gives _files -g "*.(#i)(gif|jpg)(-.)".
        // Here (#i) ignores letter case and (-.) keeps regular files, following symbolic links.
        return "_files -g \"*.(#i)(" + alternatives + ")(-.)\"";
    }

    std::string_view OperandLabel(Completion operands)
    {
        switch (operands) {
        case Completion::Pictures:
            return "picture";
        case Completion::Projects:
            return "project file";
        case Completion::Gifs:
            return "GIF";
        case Completion::Movies:
            return "movie";
        case Completion::Nothing:
        case Completion::Words:
        case Completion::Folders:
            break;
        }
        // The label shown for operands of kinds without a name of their own.
        return "argument";
    }

    // One option of _arguments: its exclusions, names, description and value.
    std::string ArgumentEntry(const CliOption& option)
    {
        // Help and version exclude every other option and operand with "(- *)".
        const bool help = option.longName == "--help" || option.longName == "--version";
        const bool takesValue = !option.valueName.empty();
        std::string names;
        std::string exclusions;
        if (option.shortName.empty()) {
            names = std::string(option.longName) + (takesValue ? "=" : "");
            exclusions = help ? "(- *)" : "";
        } else {
            // Left unquoted so that zsh brace expansion makes two specs; only the long name gets
            // "=", as in {-s,--size=}.
            names = "{" + std::string(option.shortName) + "," + std::string(option.longName)
                + (takesValue ? "=" : "") + "}";
            exclusions = help
                ? "(- *)"
                : "(" + std::string(option.shortName) + " " + std::string(option.longName) + ")";
        }
        std::string tail = "[" + Described(option.summary) + "]";
        if (takesValue)
            tail += ":" + Described(option.valueName) + ":"
                + Action(option.completion, option.words);
        // For -s/--size with value "pixels", summary "Size" and no completion, this gives '(-s
        // --size)'{-s,--size=}'[Size]:pixels: '. Without a short name the whole spec is one quoted
        // word.
        const std::string quotedNames = option.shortName.empty()
            ? Quoted(exclusions + names + tail)
            : Quoted(exclusions) + names + Quoted(tail);
        return "        " + quotedNames + " \\\n";
    }

} // namespace

std::string ZshCompletion()
{
    std::string script = R"(#compdef brindlecast-cli
# zsh completion for brindlecast-cli, made from the command line's option table when
# brindlecast-cli was built: the commands, each command's options and their values, and the
# files each command takes, chosen by extension in any letter case.

_brindlecast-cli()
{
    local curcontext=$curcontext state line
    typeset -A opt_args
    _arguments -C \
)";
    // Options before a command come first; then '1:command:->command' and '*::argument:->argument'
    // choose the state.
    for (const CliOption& option : OptionsOfCommand(""))
        script += ArgumentEntry(option);
    script += R"(        '1:command:->command' \
        '*::argument:->argument' && return 0

    case $state in
        command)
            local -a commands
            commands=(
)";
    // Each entry is "name:summary"; Described escapes colons inside either part.
    for (const CliCommand& command : CliCommandTable())
        script += "                "
            + Quoted(Described(command.name) + ":" + Described(command.summary)) + "\n";
    script += R"(            )
            _describe -t commands command commands
            ;;
        argument)
            curcontext=${curcontext%:*:*}:brindlecast-cli-$words[1]:
            case $words[1] in
)";
    // -S makes "--" end the options of this command.
    for (const CliCommand& command : CliCommandTable()) {
        script += "                " + std::string(command.name)
            + ")\n                    _arguments -S \\\n";
        for (const CliOption& option : OptionsOfCommand(command.name))
            script += "                " + ArgumentEntry(option);
        // '*:label:action' completes any number of operands, for example '*:movie:_files -g ...'.
        script += "                        "
            + Quoted("*:" + std::string(OperandLabel(command.operands)) + ":"
                + Action(command.operands, {}))
            + "\n                    ;;\n";
    }
    script += R"(            esac
            ;;
    esac
}

_brindlecast-cli "$@"
)";
    return script;
}

} // namespace brindlecast
