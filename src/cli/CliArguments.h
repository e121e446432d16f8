#pragma once

#include "cli/CliOptionTable.h"

#include <string>
#include <vector>

namespace brindlecast
{

// The arguments of one command split by its rows of the option table.
struct CliArguments {
    struct Given {
        const CliOption* option;
        std::string value; // empty for a switch
    };
    std::vector<Given> options; // in the order given
    std::vector<std::string> operands;
    bool help = false; // -h or --help anywhere before "--"
    std::string usageError; // empty when the arguments were understood
};

// Splits the arguments after `command`'s name. An option is a row of the table, by its short or
// long name; a value follows it as the next argument or, for a long name, after "=". "--" ends
// the options; "-" and "" are operands.
CliArguments ParseCliArguments(std::string_view command, const std::vector<std::string>& arguments);

} // namespace brindlecast
