#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace brindlecast::app
{

// A file the program ships ("Tips.txt", "help/index.html"): next to the executable, else in
// the installed data folder (share/brindlecast beside bin). Empty when neither has it.
QString ProgramDataFile(const QString& relativePath);
// The same for a folder the program ships ("translations").
QString ProgramDataFolder(const QString& relativePath);

// Where ProgramDataFile looks first: the executable's own folder.
QString ProgramFolderFile(const QString& relativePath);

// The bytes of the tips file, read like every other outside file (a pipe or a device in its
// place is refused); nothing when it cannot be read.
std::optional<QByteArray> ReadTipFile(const QString& path);

} // namespace brindlecast::app
