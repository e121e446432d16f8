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
    const auto file = fileio::ReadWholeFile(path.toStdString(), kLargestTipFile);
    if (!file)
        return std::nullopt;
    const std::vector<std::uint8_t>& bytes = file.value();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

} // namespace brindlecast::app
