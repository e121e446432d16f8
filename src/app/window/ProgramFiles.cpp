#include "app/window/ProgramFiles.h"

#include "fileio/WholeFileReader.h"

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

namespace
{
    // The first of the two places that holds `relativePath` as a file (or as a folder).
    QString FirstPlaceOf(const QString& relativePath, bool folder)
    {
        const QDir executableFolder(QCoreApplication::applicationDirPath());
        for (const QString& candidate : { executableFolder.filePath(relativePath),
                 executableFolder.filePath(
                     QStringLiteral("../share/brindlecast/") + relativePath) }) {
            const QFileInfo info(candidate);
            if (folder ? info.isDir() : info.isFile())
                return QDir::cleanPath(candidate);
        }
        return {};
    }
} // namespace

QString ProgramDataFile(const QString& relativePath)
{
    return FirstPlaceOf(relativePath, false);
}

QString ProgramDataFolder(const QString& relativePath)
{
    return FirstPlaceOf(relativePath, true);
}

std::optional<QByteArray> ReadTipFile(const QString& path)
{
    const auto file = fileio::ReadWholeFile(path.toStdString(), kLargestTipFile);
    if (!file)
        return std::nullopt;
    const std::vector<std::uint8_t>& bytes = file.value();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

} // namespace brindlecast::app
