/*
 * Runs a project from the command line. Convert validates it, builds a CliHost for the place and
 * thread count, installs the interrupt handler and converts, and gives no report when validation
 * refuses the project. ConvertAndReport prints the report to standard output.
 * ConvertToStandardOutput points the output into a private temporary folder and prints the report
 * to standard error with that path shown as "-". It then copies the movie to standard output and
 * removes the folder.
 */
#include "cli/ProjectRun.h"

#include "cli/CliCommands.h"
#include "cli/CliHost.h"
#include "conversion/ConversionModes.h"
#include "conversion/ConversionValidation.h"
#include "conversion/ImagePaths.h"
#include "project/Project.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <unistd.h>
#include <vector>

namespace brindlecast
{

ProjectPlace PlaceOfProjectFile(const std::string& path)
{
    std::error_code error;
    // When the path cannot be made absolute it is used as given; otherwise "." and ".." are
    // folded, so "/a/b/../p" becomes "/a/p".
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    const std::string file = error ? path : absolute.lexically_normal().string();
    return { FolderPart(file), file };
}

namespace
{
    // The run's report, or nothing after the validation message.
    std::optional<RunReport> Convert(
        const Project& project, const ProjectPlace& place, unsigned compressionThreads)
    {
        // Validation comes first, so a refused project never installs the interrupt handler, and
        // the callers turn the empty result into kExitUsage.
        const Result<void> valid = ValidateConversion(project);
        if (!valid) {
            PrintMessage(valid.error().detail);
            return std::nullopt;
        }
        CliHost host(CliHost::StampClock(), place, compressionThreads);
        InstallCancelOnInterrupt();
        return ConvertProject(project, host);
    }

    // A folder of this run's own under the system's temporary folder; empty after saying why
    // there is none.
    std::string MakePrivateFolder()
    {
        std::error_code error;
        // mkdtemp replaces the XXXXXX in the string itself and, under POSIX, makes the folder
        // accessible to its owner only.
        std::string pattern
            = (std::filesystem::temp_directory_path(error) / "brindlecast-XXXXXX").string();
        if (error || mkdtemp(pattern.data()) == nullptr) {
            PrintMessage("cannot make a temporary folder for the movie: "
                + std::string(std::strerror(error ? error.value() : errno)));
            return {};
        }
        return pattern;
    }

    // Copies the file at `path` to standard output; false after saying why it could not.
    bool CopyToStandardOutput(const std::string& path)
    {
        std::FILE* movie = std::fopen(path.c_str(), "rb");
        if (movie == nullptr) {
            PrintMessage(path + ": cannot read the movie written: " + std::strerror(errno));
            return false;
        }
        std::vector<char> buffer(1 << 16);
        bool copied = true;
        while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), movie))
            if (std::fwrite(buffer.data(), 1, read, stdout) != read) {
                copied = false;
                break;
            }
        // fread returns 0 both at end of file and on a read error, so ferror tells the two apart.
        // The flush makes a closed pipe or a full disk show up here.
        copied = copied && !std::ferror(movie) && std::fflush(stdout) == 0;
        std::fclose(movie);
        if (!copied)
            PrintMessage("could not write the movie to standard output");
        return copied;
    }

    std::string Replaced(std::string text, const std::string& from, std::string_view to)
    {
        // The search resumes past the inserted text, so "wrote /tmp/x/movie.swf" becomes "wrote
        // -".
        for (auto at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    }
} // namespace

int ConvertAndReport(const Project& project, const ProjectPlace& place, unsigned compressionThreads)
{
    const auto report = Convert(project, place, compressionThreads);
    if (!report)
        return kExitUsage;
    for (const auto& line : report->Lines())
        std::printf("%s\n", line.c_str());
    // Scripts read the report from here; losing it must not look like success.
    return FlushedOutputStatus(RunExitStatus(report->Lines()));
}

int ConvertToStandardOutput(Project project, const ProjectPlace& place, unsigned compressionThreads)
{
    // This check comes before the temporary folder and the conversion, so with a terminal as
    // standard output nothing is done.
    if (isatty(STDOUT_FILENO) == 1) {
        return UsageError("make",
            "standard output is a terminal, and \"--output -\" writes the movie's bytes there: "
            "redirect it to a file or a pipe");
    }
    const std::string folder = MakePrivateFolder();
    if (folder.empty())
        return kExitErrorLines;
    const std::string movie = folder + "/movie.swf";
    // The project is taken by value, so the caller's output name is left untouched.
    project.outputName = movie;
    const auto report = Convert(project, place, compressionThreads);
    int status = report ? RunExitStatus(report->Lines()) : kExitUsage;
    if (report)
        for (const auto& line : report->Lines())
            std::fprintf(stderr, "%s\n", Replaced(line, movie, "-").c_str());
    std::error_code error;
    // The movie is copied whenever it was written, even after error lines, and a failed copy
    // changes the status to kExitErrorLines.
    if (std::filesystem::exists(movie, error) && !CopyToStandardOutput(movie))
        status = kExitErrorLines;
    // The folder is removed in every case, including after a failed copy, and an error removing it
    // is ignored.
    std::filesystem::remove_all(folder, error);
    return status;
}

} // namespace brindlecast
