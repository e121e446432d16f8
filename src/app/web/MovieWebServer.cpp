/*
 * Serves offered movies over HTTP on the loopback address. `offer` records a movie and its player
 * folder under a fresh random path and returns the page's address. Each accepted connection
 * collects its request head until the blank line, then gets exactly one answer and is closed.
 * `answer` reads only the request line, takes GET and HEAD, and asks `replyFor`, which maps the
 * path to the movie file, a generated HTML page or one player file; anything else is a 404.
 * `start` must have succeeded before `offer`, since the address carries the listening port.
 */
#include "app/web/MovieWebServer.h"

#include "fileio/WholeFileReader.h"
#include "webpage/MoviePage.h"
#include "webpage/MoviePageWriter.h"

#include <QRandomGenerator>
#include <QTcpSocket>
#include <algorithm>
#include <cctype>
#include <filesystem>

namespace brindlecast::app
{
namespace
{
    // A request line and headers longer than this are not a browser's: the connection is closed.
    constexpr qsizetype kMaxRequestHead = 16 * 1024;
    // Above any movie the reader accepts.
    constexpr std::size_t kMaxServedFile = std::size_t { 1 } << 30;

    // Two 64-bit words from the system's secure generator give 128 bits, written as 32 hex
    // characters, so the path holds no '/' or '%' and stays a single segment when `replyFor`
    // splits the request path.
    QByteArray randomPath()
    {
        quint64 bits[2];
        QRandomGenerator::system()->fillRange(bits);
        return QByteArray(reinterpret_cast<const char*>(bits), sizeof bits).toHex();
    }

    // Only the last component: "/movies/a.swf" gives "a.swf", and a path ending in a separator
    // gives an empty name.
    std::string fileName(const std::string& path)
    {
        return std::filesystem::path(path).filename().string();
    }

    // A player file's name: no folders, no hidden files.
    bool isPlainName(const QByteArray& name)
    {
        // An empty name, "..", ".git" and the like are refused here; the test below admits only
        // letters, digits, '.', '_' and '-', so no folder separator of any platform gets through.
        if (name.isEmpty() || name.front() == '.')
            return false;
        return std::all_of(name.begin(), name.end(), [](char c) {
            // The cast keeps std::isalnum defined for bytes above 127, which a percent-decoded
            // path can hold.
            return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
        });
    }

    QByteArray typeOf(const std::string& name)
    {
        // Only the last suffix counts and the match is case-sensitive: "x.min.js" is JavaScript,
        // "x.JS" is octet-stream. HTML is not listed because pages are generated in `replyFor`
        // with their own type.
        const std::string suffix = std::filesystem::path(name).extension().string();
        if (suffix == ".wasm")
            return "application/wasm";
        if (suffix == ".js")
            return "text/javascript";
        if (suffix == ".swf")
            return "application/x-shockwave-flash";
        if (suffix == ".map" || suffix == ".json")
            return "application/json";
        return "application/octet-stream";
    }
} // namespace

MovieWebServer::MovieWebServer(QObject* parent)
    : QObject(parent)
{
    // One signal can stand for several waiting connections, so the loop drains them all.
    connect(&server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server.nextPendingConnection())
            serve(socket);
    });
}

bool MovieWebServer::start()
{
    // Port 0 lets the system pick a free port, read back by `port()`. A later call while listening
    // keeps that port, so addresses already handed out stay valid.
    return server.isListening() || server.listen(QHostAddress::LocalHost, 0);
}

QUrl MovieWebServer::offer(const std::string& moviePath, const std::string& playerFolder)
{
    const QByteArray path = randomPath();
    // A new entry is added on every call, even for a movie offered before. The page name is
    // percent-encoded so that spaces or non-ASCII bytes survive in the address (a space becomes
    // %20); `answer` decodes the path again before `replyFor` compares it.
    offers.insert(path, { moviePath, playerFolder });
    const QByteArray page = QByteArray::fromStdString(fileName(webpage::moviePagePath(moviePath)));
    return QUrl::fromEncoded("http://127.0.0.1:" + QByteArray::number(port()) + '/' + path + '/'
        + page.toPercentEncoding());
}

void MovieWebServer::serve(QTcpSocket* socket)
{
    // Parenting to the server object frees any sockets still open when the server goes; closed
    // ones free themselves through `deleteLater`.
    socket->setParent(this);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        // `readyRead` may deliver the head in pieces, so the part read so far is kept as a dynamic
        // property on the socket. Bytes after the blank line are ignored.
        QByteArray head = socket->property("head").toByteArray() + socket->readAll();
        const qsizetype end = head.indexOf("\r\n\r\n");
        // Waits for more only while no blank line has come and the head is within 16 KiB: 10 KiB
        // without a blank line waits, 17 KiB closes the connection.
        if (end < 0 && head.size() <= kMaxRequestHead) {
            socket->setProperty("head", head);
            return;
        }
        // From here the socket is answered or dropped exactly once; left connected, later data
        // would run this handler again.
        disconnect(socket, &QTcpSocket::readyRead, socket, nullptr);
        if (end < 0)
            return socket->disconnectFromHost();
        // The first CRLF lies at or before the blank line found above, so this always cuts out
        // just the request line; headers are never read.
        answer(socket, head.left(head.indexOf("\r\n")));
    });
}

void MovieWebServer::answer(QTcpSocket* socket, const QByteArray& requestLine)
{
    // "GET /abc/x.html HTTP/1.1" splits into three parts; more or fewer spaces give a 404. The
    // query is dropped and the path percent-decoded before the lookup.
    const QList<QByteArray> parts = requestLine.split(' ');
    const bool head = parts.value(0) == "HEAD";
    Reply reply;
    if (parts.size() == 3 && (parts[0] == "GET" || head))
        reply = replyFor(QByteArray::fromPercentEncoding(parts[1].split('?').front()));
    // `replyFor` marks failure with an empty type, so any non-empty type is a 200.
    const bool found = !reply.type.isEmpty();
    if (!found)
        reply = { "text/plain; charset=utf-8", "Not found\n" };
    QByteArray response = QByteArray(found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n")
        + "Content-Type: " + reply.type
        + "\r\nContent-Length: " + QByteArray::number(reply.body.size())
        + "\r\nCache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\n"
          "Connection: close\r\n\r\n";
    // HEAD gets the same headers, Content-Length included, without the body.
    if (!head)
        response += reply.body;
    socket->write(response);
    // One request per connection, as the Connection: close header says; `disconnectFromHost` lets
    // the written bytes go out before closing.
    socket->disconnectFromHost();
}

MovieWebServer::Reply MovieWebServer::replyFor(const QByteArray& path) const
{
    // "/RANDOM/NAME.html", "/RANDOM/NAME.swf" or "/RANDOM/ruffle/FILE", nothing else.
    const QList<QByteArray> parts = path.split('/');
    // "/abc/x.html" splits into "", "abc" and "x.html": three parts with an empty first one. So
    // only absolute paths of two or three segments pass, and four parts mean a player file.
    if (parts.size() < 3 || parts.size() > 4 || !parts[0].isEmpty())
        return {};
    const auto offered = offers.constFind(parts[1]);
    if (offered == offers.constEnd())
        return {};
    if (parts.size() == 4) {
        // "/abc/ruffle/.." has four parts, but ".." fails `isPlainName`. Only files lying directly
        // in the player folder can be named.
        if (parts[2] != webpage::kWebPlayerFolder || !isPlainName(parts[3]))
            return {};
        return fileReply(
            offered->playerFolder + '/' + parts[3].toStdString(), typeOf(parts[3].toStdString()));
    }
    const std::string name = parts[2].toStdString();
    // The movie is read from its own path. A name that matches neither the movie nor its page is a
    // 404, so other files in the movie's folder are never reached.
    if (name == fileName(offered->moviePath))
        return fileReply(offered->moviePath, typeOf(name));
    if (name != fileName(webpage::moviePagePath(offered->moviePath)))
        return {};
    // The page is built fresh for each request; if it cannot be built, the answer is a 404.
    const auto page = webpage::moviePageFor(offered->moviePath, webpage::kWebPlayerFolder);
    if (!page)
        return {};
    return { "text/html; charset=utf-8",
        QByteArray::fromStdString(webpage::moviePageHtml(page.value())) };
}

MovieWebServer::Reply MovieWebServer::fileReply(
    const std::string& filePath, const QByteArray& type) const
{
    std::error_code error;
    // A missing file, a folder, or an error from the check all give an empty reply. The error_code
    // form keeps the check from throwing.
    if (!std::filesystem::is_regular_file(filePath, error))
        return {};
    // Files over 1 GiB, or any failed read, give an empty reply and so a 404.
    const auto bytes = fileio::ReadWholeFile(filePath, kMaxServedFile);
    if (!bytes)
        return {};
    return { type,
        QByteArray(
            reinterpret_cast<const char*>(bytes.value().data()), qsizetype(bytes.value().size())) };
}

} // namespace brindlecast::app
