#pragma once

#include <QString>

namespace brindlecast::app
{

// A file the program ships ("Tips.txt", "help/index.html"): next to the executable, else in
// the installed data folder (share/brindlecast beside bin). Empty when neither has it.
QString ProgramDataFile(const QString& relativePath);

// Where ProgramDataFile looks first: the executable's own folder.
QString ProgramFolderFile(const QString& relativePath);

} // namespace brindlecast::app
