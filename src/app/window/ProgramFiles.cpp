#include "app/window/ProgramFiles.h"

#include "project/WholeFileReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace brindlecast::app
{
namespace
{
    // Far above any tips file, low enough that a wrong file picked up cannot exhaust memory.
    constexpr std::size_t kLargestTipFile = 16 * 1024 * 1024;
} // namespace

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

std::optional<QByteArray> ReadTipFile(const QString& path)
{
    const FileReadResult file = ReadWholeFile(path.toStdString(), kLargestTipFile);
    if (!file.ok())
        return std::nullopt;
    return QByteArray::fromStdString(file.bytes);
}

} // namespace brindlecast::app
