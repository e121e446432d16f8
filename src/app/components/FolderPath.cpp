/*
 * Normalises a folder path so that it ends in a slash.
 */
#include "app/components/FolderPath.h"

namespace brindlecast::app
{

QString FolderWithTrailingSlash(const QString& folder)
{
    // For example, "/tmp" becomes "/tmp/", while "/tmp/" and the empty text are returned
    // unchanged.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

} // namespace brindlecast::app
