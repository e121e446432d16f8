#include "app/window/CommandLine.h"

#include "app/paths/CleanPathText.h"
#include "app/paths/PathText.h"
#include "app/window/PictureFile.h"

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

    // A plain argument as file managers pass it: an existing file, or a project file's name (so
    // that a missing one is reported). Other words, "/hide" among them, stay ignored.
    bool namesAProject(const QString& word)
    {
        if (word.isEmpty() || word.startsWith(QLatin1Char('-')))
            return false;
        std::error_code error;
        return word.endsWith(QLatin1String(".imx"), Qt::CaseInsensitive)
            || std::filesystem::is_regular_file(PathBytes(word), error);
    }

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    bool plainPath = false;
    for (const QString& argument : arguments) {
        const QString word = trimmed(argument);
        if (word.startsWith(QLatin1String("-f:"))) {
            line.projectFile = argument.mid(3);
            plainPath = false;
        } else if (!word.startsWith(QLatin1Char('-'))
            && PictureKindOf(word) != PictureKind::Other) {
            // Made absolute and clean: the untitled project must still find it once saved in
            // another folder, or once a folder named on the way by ".." is renamed.
            line.pictures << CleanPathText(argument);
        } else if (namesAProject(word)) {
            line.projectFile = argument;
            plainPath = true;
        } else if (word == QLatin1String("--help")) {
            line.info = InfoRequest::Help;
        } else if (word == QLatin1String("--version")) {
            if (line.info == InfoRequest::None)
                line.info = InfoRequest::Version;
        } else if (word == QLatin1String("-hide"))
            line.hideProgress = true;
        else if (word == QLatin1String("-shutdown"))
            line.shutdownAfterRun = true;
        else if (word == QLatin1String("-auto"))
            line.automation = true;
    }
    if (line.projectFile.isEmpty())
        line.code = line.pictures.isEmpty() ? kStartInteractive : kStartWithPictures;
    else if (std::error_code error;
             std::filesystem::is_regular_file(PathBytes(line.projectFile), error))
        line.code = line.automation ? kStartUnattended : kStartWithProject;
    else {
        line.projectFileError = (plainPath ? QStringLiteral("Project File Not Found : ")
                                           : QStringLiteral("Invalid Parameter argument -f\r\n"
                                                            "File Not Found : "))
            + line.projectFile;
        line.code = kStartMissingProject;
    }
    return line;
}

} // namespace brindlecast::app
