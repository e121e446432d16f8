#pragma once

#include "app/web/MovieWebServer.h"

#include <QObject>
#include <functional>

class QUrl;

namespace brindlecast::app
{

class Dialogs;

// "Play in Browser": serves a movie with the web player over the window's own MovieWebServer
// and opens the page in the desktop's browser. The player is the "ruffle" folder beside the
// movie when it holds one, else the installed brindlecast-web-player; without either, a
// message says how to get it.
class PlayInBrowser final : public QObject
{
    Q_OBJECT
public:
    PlayInBrowser(Dialogs& dialogs, std::function<bool(const QUrl&)> browser, QObject* parent);

    void play(const QString& moviePath);
    const MovieWebServer& server() const { return webServer; }

private:
    Dialogs& dialogs;
    std::function<bool(const QUrl&)> browser;
    MovieWebServer webServer;
};

} // namespace brindlecast::app
