#include "app/window/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace brindlecast::app
{

QString ProgramFolderFile(const QString& relativePath)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(relativePath);
}

QString ProgramDataFile(const QString& relativePath)
{
    const QDir folder(QCoreApplication::applicationDirPath());
    for (const QString& candidate : { folder.filePath(relativePath),
             folder.filePath(QStringLiteral("../share/brindlecast/") + relativePath) }) {
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(candidate);
    }
    return {};
}

} // namespace brindlecast::app
