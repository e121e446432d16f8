#pragma once

#include <QString>
#include <QStringList>

namespace brindlecast::app
{

// The courses a start can take, chosen by the command line.
enum StartCode : int {
    kStartInteractive = 0, // no project path
    kStartWithProject = 200, // the project opens in the window
    kStartWithPictures = 210, // an untitled project holding the pictures named
    kStartUnattended = 300, // "-auto": the project is converted first
    kStartMissingProject = 500, // the "-f:" file does not exist: a message, then the end
};

// What the program prints instead of starting.
enum class InfoRequest { None, Help, Version };

struct CommandLine {
    StartCode code = kStartInteractive;
    QString projectFile;
    QStringList pictures; // plain paths named as pictures, in their order, made absolute
    QString projectFileError;
    bool hideProgress = false;
    bool shutdownAfterRun = false;
    bool automation = false;
    InfoRequest info = InfoRequest::None;
};

// Reads the arguments (program name excluded) from first to last: "-f:PATH" or a plain PATH as
// file managers pass it (an existing file or a name ending in ".imx"; a later one wins, PATH
// taken as given, relative to the current folder when it is relative), "-hide", "-shutdown" and
// "-auto", compared exactly after blanks are trimmed, and "--help" and "--version", which win over
// everything; anything else is ignored. Plain paths with a picture's name (GIF, JPEG, PNG, WebP)
// are pictures for an untitled project instead, unless a project is named too; a relative one is
// made absolute against the current folder.
CommandLine ParseCommandLine(const QStringList& arguments);

} // namespace brindlecast::app
