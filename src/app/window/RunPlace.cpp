/*
 * Finds the folder a run's relative output names resolve against, returned with one trailing
 * slash.
 */
#include "app/window/RunPlace.h"

#include "app/paths/PathText.h"
#include "conversion/ImagePaths.h"

#include <QDir>
#include <QStandardPaths>
#include <filesystem>

namespace brindlecast::app
{

namespace
{

    std::string WithSlash(std::string folder)
    {
        // An empty string becomes "/", and "a/b" becomes "a/b/"; a present slash is not doubled.
        if (folder.empty() || folder.back() != '/')
            folder += '/';
        return folder;
    }

    std::string UserDocumentsFolder()
    {
        const QString documents
            = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const std::string folder = PathBytes(documents);
        std::error_code error;
        // An empty or non-directory documents location falls back to home; the error code keeps
        // is_directory from throwing.
        if (!documents.isEmpty() && std::filesystem::is_directory(folder, error))
            return WithSlash(folder);
        return WithSlash(PathBytes(QDir::homePath()));
    }

} // namespace

std::string OutputFolderOf(const std::string& projectFile)
{
    if (projectFile.empty())
        return UserDocumentsFolder();
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(projectFile, error);
    // If absolute() fails, FolderPart gets the project path as given.
    return FolderPart(error ? projectFile : absolute.lexically_normal().string());
}

} // namespace brindlecast::app
