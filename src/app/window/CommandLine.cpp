#include "app/window/CommandLine.h"

#include "app/paths/PathText.h"

#include <filesystem>

namespace brindlecast::app
{
namespace
{

    // Blanks here are every character up to the space, as the trimming of the platform the
    // grammar comes from counts them.
    QString trimmed(const QString& text)
    {
        qsizetype first = 0;
        qsizetype last = text.size();
        while (first < last && text[first].unicode() <= 32)
            ++first;
        while (last > first && text[last - 1].unicode() <= 32)
            --last;
        return text.mid(first, last - first);
    }

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    for (const QString& argument : arguments) {
        const QString word = trimmed(argument);
        if (word.startsWith(QLatin1String("-f:")))
            line.CommandLineFile = argument.mid(3);
        else if (word == QLatin1String("-hide"))
            line.HideProgress = true;
        else if (word == QLatin1String("-shutdown"))
            line.ShutdownAfterRun = true;
        else if (word == QLatin1String("-auto"))
            line.Automation = true;
    }
    if (line.CommandLineFile.isEmpty())
        line.code = kStartInteractive;
    else if (std::error_code error;
             std::filesystem::is_regular_file(PathBytes(line.CommandLineFile), error))
        line.code = line.Automation ? kStartUnattended : kStartWithProject;
    else {
        line.CommandLineError = QStringLiteral("Invalid Parameter argument -f\r\nFile Not Found : ")
            + line.CommandLineFile;
        line.code = kStartMissingProject;
    }
    return line;
}

} // namespace brindlecast::app
