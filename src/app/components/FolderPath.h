#pragma once

#include <QString>

namespace brindlecast::app
{

// A chosen folder as the path edits show it: ending in "/", so that a file name can follow
// directly. The root "/" stays as it is.
QString FolderWithTrailingSlash(const QString& folder);

} // namespace brindlecast::app
