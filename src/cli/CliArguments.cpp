/*
 * Splits a command's arguments into options and operands by looking each one up in the option
 * table. A help request is checked first over the whole list, so it wins over any usage error
 * later in it. The first unknown option or misused value stops parsing, leaving usageError set and
 * the options gathered so far.
 */
#include "cli/CliArguments.h"

#include <algorithm>

namespace brindlecast
{
namespace
{

    bool IsOption(const std::string& argument)
    {
        // A lone "-" and an empty argument fail this test and become operands.
        return argument.size() > 1 && argument.front() == '-';
    }

    bool AsksForHelp(std::string_view command, const std::vector<std::string>& arguments)
    {
        // Only arguments before "--" count, so "-- --help" passes "--help" as an operand.
        const auto end = std::find(arguments.begin(), arguments.end(), "--");
        return std::any_of(arguments.begin(), end, [&](const std::string& argument) {
            const CliOption* option = FindCliOption(command, argument);
            return option != nullptr && option->longName == "--help";
        });
    }

} // namespace

CliArguments ParseCliArguments(std::string_view command, const std::vector<std::string>& arguments)
{
    CliArguments parsed;
    parsed.help = AsksForHelp(command, arguments);
    if (parsed.help)
        return parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || !IsOption(argument)) {
            parsed.operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const auto equals = argument.find('=');
        // Only long names take "=value"; "-o=x" is looked up whole and is reported as an unknown
        // option.
        const bool inlineValue = argument.starts_with("--") && equals != std::string::npos;
        const std::string name = inlineValue ? argument.substr(0, equals) : argument;
        const CliOption* option = FindCliOption(command, name);
        if (option == nullptr) {
            parsed.usageError = "unknown option " + name;
            return parsed;
        }
        const std::string longName(option->longName);
        std::string value;
        if (option->valueName.empty()) {
            if (inlineValue) {
                parsed.usageError = longName + " takes no value";
                return parsed;
            }
        } else if (inlineValue) {
            value = argument.substr(equals + 1);
        } else if (i + 1 == arguments.size()) {
            parsed.usageError = longName + " needs a value";
            return parsed;
        } else {
            // The next argument is taken as the value even when it starts with "-".
            value = arguments[++i];
        }
        parsed.options.push_back({ option, std::move(value) });
    }
    return parsed;
}

} // namespace brindlecast
