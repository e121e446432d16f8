#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace brindlecast::app
{

// Reads a whole tips file: its bytes, or nothing when it cannot be read. The program hands in
// the reader it takes every outside file with, so that a pipe or a device in the file's place
// is refused at once instead of blocking the window.
using TipFileReader = std::function<std::optional<QByteArray>(const QString& path)>;

} // namespace brindlecast::app
