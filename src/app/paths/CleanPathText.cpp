/*
 * Converts the text to path bytes, cleans them as an absolute path, and converts them back.
 */
#include "app/paths/CleanPathText.h"

#include "app/paths/PathText.h"
#include "fileio/CleanPath.h"

namespace brindlecast::app
{

QString CleanPathText(const QString& path)
{
    return PathText(fileio::CleanAbsolutePath(PathBytes(path)));
}

} // namespace brindlecast::app
