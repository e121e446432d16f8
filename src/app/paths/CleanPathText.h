#pragma once

#include <QString>

namespace brindlecast::app
{

// A path the user gave (typed, dropped, chosen, passed) made absolute and clean, as
// fileio::CleanAbsolutePath does, its bytes kept as PathText keeps them.
QString CleanPathText(const QString& path);

} // namespace brindlecast::app
