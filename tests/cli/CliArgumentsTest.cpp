/*
 * Exercises ParseCliArguments and the option table it parses against, in process rather than
 * through the built program. The table test feeds each row to the parser under every name and
 * value form. It then searches that command's usage text, found through UsageOf, for the row's
 * names. The other two tests run fixed argument lists for make and render and compare the
 * operands, the usage error and the help flag.
 */
#include "cli/CliArguments.h"

#include "cli/CliUsage.h"

#include <gtest/gtest.h>

using namespace brindlecast;

namespace
{

// Maps a command name to the text its --help prints. Any other name, the empty one included, gets
// the main usage, so a row of an unlisted command is searched there.
std::string UsageOf(std::string_view command)
{
    if (command == "convert")
        return ConvertUsage();
    if (command == "make")
        return MakeUsage();
    if (command == "info")
        return std::string(kInfoUsage);
    if (command == "split")
        return std::string(kSplitUsage);
    if (command == "render")
        return std::string(kRenderUsage);
    if (command == "thumbnail")
        return std::string(kThumbnailUsage);
    return std::string(kMainUsage);
}

} // namespace

// Every row is taken by the parser under both its names, with its value as the next argument
// or after "=", and every row is in its command's --help.
TEST(CliOptionTable, EveryRowIsParsedAndDocumented)
{
    for (const CliOption& option : CliOptionTable()) {
        // Rows with no command have no command to parse under. --help is reported through the help
        // flag tested below rather than as a parsed option.
        if (option.command.empty() || option.longName == "--help")
            continue;
        const std::string name(option.longName);
        SCOPED_TRACE(std::string(option.command) + " " + name);
        // Value-taking rows get "3". The parser only splits arguments and checks no ranges:
        // "--mode 3" is accepted here, yet the make command refuses it later with exit status 2.
        const std::string value = option.valueName.empty() ? "" : "3";
        std::vector<std::vector<std::string>> forms = { { name } };
        if (!option.shortName.empty())
            forms.push_back({ std::string(option.shortName) });
        for (auto arguments : forms) {
            if (!value.empty())
                arguments.push_back(value);
            // The trailing operand shows that the value took exactly one argument and that what
            // follows stays an operand.
            arguments.push_back("operand");
            const CliArguments parsed = ParseCliArguments(option.command, arguments);
            EXPECT_EQ(parsed.usageError, "");
            ASSERT_EQ(parsed.options.size(), 1u);
            // Compared by address, so the parser must hand back pointers into the very table
            // CliOptionTable returns.
            EXPECT_EQ(parsed.options[0].option, &option);
            EXPECT_EQ(parsed.options[0].value, value);
            EXPECT_EQ(parsed.operands, std::vector<std::string> { "operand" });
        }
        if (!value.empty()) {
            // Only long names take "=value"; the case "-d=3" below shows that a short name does
            // not.
            const CliArguments inlined = ParseCliArguments(option.command, { name + "=" + value });
            ASSERT_EQ(inlined.options.size(), 1u);
            EXPECT_EQ(inlined.options[0].value, value);
        }
        const std::string usage = UsageOf(option.command);
        EXPECT_NE(usage.find(name), std::string::npos) << "not in the --help of " << option.command;
        if (!option.shortName.empty())
            EXPECT_NE(usage.find(std::string(option.shortName) + ", " + name), std::string::npos);
    }
}

TEST(CliArguments, SplitsOptionsFromOperands)
{
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::vector<std::string> operands;
        const char* usageError;
    } cases[] = {
        { "dash and empty are operands", { "-", "", "a.gif" }, { "-", "", "a.gif" }, "" },
        { "after --, options are operands", { "a.gif", "--", "-m", "--x" },
            { "a.gif", "-m", "--x" }, "" },
        { "unknown long option", { "--bogus", "a.gif" }, {}, "unknown option --bogus" },
        { "unknown with a value", { "--bogus=1" }, {}, "unknown option --bogus" },
        { "another command's option", { "--frames", "1" }, {}, "unknown option --frames" },
        { "switch given a value", { "--lossless=yes" }, {}, "--lossless takes no value" },
        { "value missing at the end", { "a.gif", "-d" }, {}, "--delay needs a value" },
        { "short names take no =", { "-d=3" }, {}, "unknown option -d=3" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliArguments parsed = ParseCliArguments("make", c.arguments);
        EXPECT_EQ(parsed.usageError, c.usageError);
        // Operands are compared only in the cases that expect no usage error.
        if (*c.usageError == '\0')
            EXPECT_EQ(parsed.operands, c.operands);
    }
}

TEST(CliArguments, HelpAnywhereBeforeTheEndOfOptions)
{
    // Help is found after an unknown option and after an operand, but after "--" the same word is
    // only an operand.
    EXPECT_TRUE(ParseCliArguments("render", { "--bogus", "-h" }).help);
    EXPECT_TRUE(ParseCliArguments("make", { "a.gif", "--help" }).help);
    EXPECT_FALSE(ParseCliArguments("make", { "--", "--help" }).help);
}
