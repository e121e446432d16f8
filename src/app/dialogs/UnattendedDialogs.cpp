/*
 * Answers every Dialogs call without a display. Messages and questions are written as lines to the
 * given stream, each question gets a fixed answer that is noted in its line, and every file,
 * colour or folder request comes back as if cancelled.
 */
#include "app/dialogs/UnattendedDialogs.h"

#include "app/paths/PathText.h"

namespace brindlecast::app
{

UnattendedDialogs::UnattendedDialogs(std::ostream& stream)
    : out(stream)
{
}

void UnattendedDialogs::write(const QString& text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Each message is written with a newline and flushed at once, so it reaches the stream before
    // the run goes on.
    out << PathBytes(lines) << '\n';
    out.flush();
}

void UnattendedDialogs::showMessage(const QString& text)
{
    write(text);
}

bool UnattendedDialogs::confirm(const QString& text)
{
    write(text + QStringLiteral(" (answered Cancel: no display)"));
    // False is the Cancel answer, so the caller goes on as if the person had declined.
    return false;
}

SaveAnswer UnattendedDialogs::askYesNoCancel(const QString& text)
{
    write(text + QStringLiteral(" (answered No: no display)"));
    // No is returned rather than Cancel, and the note in the line records that choice.
    return SaveAnswer::No;
}

QStringList UnattendedDialogs::openFiles(const FileDialogRequest&, bool)
{
    // An empty list is the interface's cancelled answer, as are the empty path and no colour
    // below.
    return {};
}

QString UnattendedDialogs::saveFile(const FileDialogRequest&)
{
    return {};
}

std::optional<QColor> UnattendedDialogs::chooseColour(const QColor&)
{
    return std::nullopt;
}

QString UnattendedDialogs::chooseFolder(const QString&, const QString&)
{
    return {};
}

} // namespace brindlecast::app
