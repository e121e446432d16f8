#pragma once

#include <QHash>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <string>

class QTcpSocket;

namespace brindlecast::app
{

// A small HTTP server on 127.0.0.1 only, on a free port, that lets a browser play movies with
// Ruffle (browsers refuse its WebAssembly from file:// addresses). Each movie offered gets a
// random path of 128 bits that other users of the machine cannot guess, and under it only the
// movie, its web page and the player's files are served: nothing else of the movie's folder.
// Everything else, a request without a known random path included, is answered 404. The server
// ends with its owner.
class MovieWebServer final : public QObject
{
    Q_OBJECT
public:
    explicit MovieWebServer(QObject* parent = nullptr);

    // Starts listening when not yet; false when no port could be had.
    bool start();
    quint16 port() const { return server.serverPort(); }
    QString errorString() const { return server.errorString(); }
    // Offers the movie at `moviePath` with the player files of `playerFolder` (ruffle.js and
    // what it loads), both paths as the file system's bytes; returns the page's address.
    QUrl offer(const std::string& moviePath, const std::string& playerFolder);

private:
    struct Offer {
        std::string moviePath;
        std::string playerFolder;
    };

    void serve(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QByteArray& requestLine);
    // The file or generated page a path names, with its type; an empty type when none.
    struct Reply {
        QByteArray type;
        QByteArray body;
    };
    Reply replyFor(const QByteArray& path) const;
    Reply fileReply(const std::string& filePath, const QByteArray& type) const;

    QTcpServer server;
    QHash<QByteArray, Offer> offers; // by random path
};

} // namespace brindlecast::app
