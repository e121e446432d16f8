/*
 * Text rules behind the output log's list box. They split a run report into lines on "\r\n", tell
 * problem lines from movie lines, build a problem line's message, cut a movie path out of a line,
 * and turn the kept lines back into the bytes of a log file.
 */
#include "app/window/OutputLog.h"

#include "app/paths/PathText.h"

namespace brindlecast::app::OutputLog
{
namespace
{
    const QString kLineEnd = QStringLiteral("\r\n");
}

bool needsClearing(int lineCount)
{
    return lineCount > kMaxLinesKept;
}

QStringList reportLines(const QString& report)
{
    QStringList lines = report.split(kLineEnd);
    lines.removeLast(); // what follows the last line end, empty in a whole report
    return lines;
}

bool isProblemLine(const QString& line)
{
    return line.contains(QLatin1String("ERROR:")) || line.contains(QLatin1String("WARNING:"));
}

QString problemMessage(const QString& line, const QString& cause)
{
    // The two line ends leave a blank line between the line and its cause; an empty cause leaves
    // the line on its own.
    return cause.isEmpty() ? line : line + kLineEnd + kLineEnd + cause;
}

QString extractMoviePath(const QString& line)
{
    const QString separator = QStringLiteral(" - ");
    const qsizetype start = line.indexOf(separator);
    // With no " - " the whole line is searched. For example, "x - C:/a.swf done" gives "C:/a.swf
    // done", and cutting after ".swf" leaves "C:/a.swf".
    QString rest = start < 0 ? line : line.mid(start + separator.size());
    const QString extension = QStringLiteral(".swf");
    const qsizetype end = rest.indexOf(extension);
    if (end >= 0)
        rest.truncate(end + extension.size());
    return rest.trimmed();
}

QByteArray fileBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        // Each line is converted through PathBytes, so the file gets the same bytes that movie
        // paths are opened with.
        bytes += QByteArray::fromStdString(PathBytes(line));
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace brindlecast::app::OutputLog
