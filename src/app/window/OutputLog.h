#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace brindlecast::app
{

// The rules of the output log, apart from its list box.
namespace OutputLog
{
    // A log holding more lines than this is emptied before the next run's report is added.
    inline constexpr int kMaxLinesKept = 10000;

    bool needsClearing(int lineCount);
    // The lines of a run report: the pieces before each "\r\n"; text after the last one is not
    // a line.
    QStringList reportLines(const QString& report);
    // Lines that tell of a problem ("ERROR:" or "WARNING:" anywhere, case-sensitive); every
    // other line tells of a written movie.
    bool isProblemLine(const QString& line);
    // What the message box of a problem line says: the line, then the cause behind it (the file
    // and what failed) when the run gave one.
    QString problemMessage(const QString& line, const QString& cause);
    // The movie path of a movie line: the text after the first " - ", cut just after the first
    // ".swf" (case-sensitive), without leading and trailing blanks.
    QString extractMoviePath(const QString& line);
    // The log as a text file: each line followed by "\r\n", in UTF-8.
    QByteArray fileBytes(const QStringList& lines);
} // namespace OutputLog

} // namespace brindlecast::app
