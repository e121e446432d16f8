#pragma once

#include <QByteArray>
#include <QStringList>

namespace brindlecast::app
{

// The tips of a tips file, in file order: one tip per line, lines separated by CR LF. A lone CR
// or LF stays inside its tip, an empty line is an empty tip, and a final CR LF adds no tip.
// The bytes are read as UTF-8 with nothing stripped, so a byte-order mark starts the first tip.
QStringList SplitTipFile(const QByteArray& content);

} // namespace brindlecast::app
