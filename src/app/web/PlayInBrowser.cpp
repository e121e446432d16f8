/*
 * Plays a movie in the browser by finding a player folder, starting the local server, offering the
 * movie and passing its page address to the browser callback. Each step that fails shows one
 * message and stops the steps after it.
 */
#include "app/web/PlayInBrowser.h"

#include "app/dialogs/Dialogs.h"
#include "app/paths/PathText.h"
#include "webpage/MoviePage.h"
#include "webpage/WebPlayerFiles.h"

#include <QUrl>
#include <filesystem>

namespace brindlecast::app
{
namespace
{
    std::optional<std::string> playerFolderFor(const std::string& moviePath)
    {
        // A "ruffle" folder beside the movie counts only when it holds ruffle.js; a folder without
        // that file is passed over for the installed player.
        const std::filesystem::path beside
            = std::filesystem::path(moviePath).parent_path() / webpage::kWebPlayerFolder;
        std::error_code error;
        if (std::filesystem::is_regular_file(beside / "ruffle.js", error))
            return beside.string();
        if (const auto installed = webpage::installedWebPlayer())
            return installed->string();
        return std::nullopt;
    }
} // namespace

PlayInBrowser::PlayInBrowser(
    Dialogs& dialogsToUse, std::function<bool(const QUrl&)> openInBrowser, QObject* parent)
    : QObject(parent)
    , dialogs(dialogsToUse)
    , browser(std::move(openInBrowser))
    , webServer(this)
{
    setObjectName(QStringLiteral("PlayInBrowser"));
}

void PlayInBrowser::play(const QString& moviePath)
{
    // The file checks and the server take the path as the file system's bytes.
    const std::string movie = PathBytes(moviePath);
    const std::optional<std::string> player = playerFolderFor(movie);
    if (!player) {
        dialogs.showMessage(
            tr("The web player (Ruffle) is not installed, so no browser can play\r\n") + moviePath
            + tr("\r\n\r\nInstall the package %1, or put Ruffle's files in a "
                 "\"ruffle\" folder beside the movie.")
                  .arg(QLatin1String(webpage::kWebPlayerPackage)));
        return;
    }
    if (!webServer.start()) {
        dialogs.showMessage(tr("No local port is free to serve the movie to a browser:\r\n")
            + webServer.errorString());
        return;
    }
    // Each call offers the movie again under a new random path, even when it was offered before.
    const QUrl page = webServer.offer(movie, *player);
    // When the callback reports failure, the message shows the address so it stays visible to the
    // user.
    if (!browser(page))
        dialogs.showMessage(tr("No web browser could be opened at\r\n") + page.toString());
}

} // namespace brindlecast::app
