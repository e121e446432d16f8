#include "cli/completion/CompletionScripts.h"

#include <cstdio>
#include <fstream>
#include <string_view>

// Writes the completion script of one shell: brindlecast-completion bash|zsh|fish FILE. For the
// completion tests, "brindlecast-completion options COMMAND" prints the names of the command's
// options ("" for those before a command), one a line.
int main(int argc, char** argv)
{
    using namespace brindlecast;
    if (argc == 3 && std::string_view(argv[1]) == "options") {
        for (const CliOption& option : OptionsOfCommand(argv[2])) {
            if (!option.shortName.empty())
                std::printf("%.*s\n", int(option.shortName.size()), option.shortName.data());
            std::printf("%.*s\n", int(option.longName.size()), option.longName.data());
        }
        return 0;
    }
    if (argc != 3) {
        std::fputs("usage: brindlecast-completion bash|zsh|fish FILE\n", stderr);
        return 2;
    }
    const std::string_view shell = argv[1];
    const std::string script = shell == "bash" ? BashCompletion()
        : shell == "zsh"                       ? ZshCompletion()
        : shell == "fish"                      ? FishCompletion()
                                               : std::string();
    if (script.empty()) {
        std::fprintf(stderr, "brindlecast-completion: unknown shell %s\n", argv[1]);
        return 2;
    }
    std::ofstream file(argv[2], std::ios::binary);
    file << script;
    file.close();
    if (!file) {
        std::fprintf(stderr, "brindlecast-completion: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
