/*
 * Tests the play-in-browser command. After a real conversion, the window passes a local http page
 * address to an injected viewer, so no browser starts. The test then fetches paths from the
 * window's server over raw TCP. It checks which paths are served, with which content types and
 * bodies, which are refused, and that the server stops once the window is destroyed. A second test
 * builds PlayInBrowser on its own with scripted dialogs to check the message given when no player
 * is found.
 */
#include "app/web/PlayInBrowser.h"

#include "GifFixture.h"
#include "WindowTestSupport.h"
#include "webpage/WebPlayerFiles.h"

#include <QEventLoop>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace brindlecast;
using namespace brindlecast::app;
using namespace brindlecast::testsupport;
using brindlecast::fixtures::GifFixture;

namespace
{

// The parsed reply. status stays 0 when nothing arrived, or when the reply did not start with
// "HTTP/1.1 " and a complete header.
struct Answer {
    int status = 0;
    QByteArray type;
    QByteArray body;
};

// One request as a browser sends it, on a connection of its own, the event loop running so
// that the window's server answers; the status 0 when nothing answered.
Answer fetch(quint16 port, const QByteArray& path)
{
    // The request is written only once connected. The loop ends on disconnect, on an error before
    // a connection, or after the 10 second timer.
    QTcpSocket socket;
    QByteArray response;
    QEventLoop loop;
    QObject::connect(&socket, &QTcpSocket::connected, &socket,
        [&] { socket.write("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"); });
    QObject::connect(
        &socket, &QTcpSocket::readyRead, &socket, [&] { response += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, [&] {
        // An error while the socket is still connected does not end the loop. The loop then waits
        // for the disconnect or the timer.
        if (socket.state() != QAbstractSocket::ConnectedState)
            loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    socket.connectToHost(QHostAddress::LocalHost, port);
    loop.exec();
    // Picks up any bytes still buffered after the loop has ended.
    response += socket.readAll();
    Answer answer;
    const qsizetype headEnd = response.indexOf("\r\n\r\n");
    if (!response.startsWith("HTTP/1.1 ") || headEnd < 0)
        return answer;
    // The status code is the three characters after the nine-character "HTTP/1.1 " prefix:
    // "HTTP/1.1 404 Not Found" gives 404.
    answer.status = response.mid(9, 3).toInt();
    // Splitting the header at '\n' leaves a trailing '\r' on each line, which trimmed() removes
    // from the type.
    for (const QByteArray& line : response.left(headEnd).split('\n'))
        if (line.startsWith("Content-Type: "))
            answer.type = line.mid(14).trimmed();
    // The body is everything after the blank line. It is complete only because the loop waited for
    // the server to disconnect.
    answer.body = response.mid(headEnd + 4);
    return answer;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class PlayInBrowserTest : public QObject
{
    Q_OBJECT
private slots:
    void servesOnlyTheMovieItsPageAndThePlayerUntilTheWindowCloses();
    void saysHowToGetAMissingPlayer();

private:
    QString path(const QString& name) const { return folder.filePath(name); }
    // Writes an 8 by 6 GIF and a project into the temporary folder, opens the project and runs one
    // conversion to completion, so the window's log names movie.swf.
    void convert(WindowUnderTest& window);

    QTemporaryDir folder;
};

void PlayInBrowserTest::convert(WindowUnderTest& window)
{
    brindlecast::fixtures::writeGif(path("a.gif").toStdString(), GifFixture::animation(8, 6, 2, 4));
    Project project;
    project.images.push_back(path("a.gif").toStdString());
    project.outputName = path("movie.swf").toStdString();
    writeProject(path("p.imx"), project);
    QVERIFY(window.form->openProjectFile(path("p.imx")).ok());
    window.form->show();
    QSignalSpy finished(window.form.get(), &MainWindow::conversionFinished);
    window.command("StartConversion1")->trigger();
    QVERIFY(finished.wait(30000));
}

void PlayInBrowserTest::servesOnlyTheMovieItsPageAndThePlayerUntilTheWindowCloses()
{
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("ruffle")));
    // Each player file holds its own relative name as content, so served bodies can be compared
    // with those names. The file with a leading dot checks that such files are refused.
    for (const char* file : { "ruffle/ruffle.js", "ruffle/core.wasm", "ruffle/.hidden" }) {
        QFile player(path(QLatin1String(file)));
        QVERIFY(player.open(QIODevice::WriteOnly));
        player.write(file);
    }
    auto window = std::make_unique<WindowUnderTest>();
    QList<QUrl> opened;
    // The viewer records the address and reports success in place of starting a browser.
    window->logs()->setDefaultViewer([&opened](const QUrl& page) {
        opened << page;
        return true;
    });
    convert(*window);
    // From the Run menu, no line chosen: the last movie of the log.
    window->log()->setCurrentRow(-1);
    window->command("PlayinBrowser2")->trigger();
    QCOMPARE(window->dialogs.messages(), QStringList {});
    QCOMPARE(opened.size(), 1);
    const QUrl page = opened.front();
    QCOMPARE(page.scheme(), QStringLiteral("http"));
    QCOMPARE(page.host(), QStringLiteral("127.0.0.1"));
    const QStringList parts = page.path().split(u'/');
    QCOMPARE(parts.size(), 3);
    // The address has three parts: an empty one before the leading slash, the random segment and
    // the page name.
    QCOMPARE(parts[1].size(), 32); // 128 random bits
    QCOMPARE(parts[2], QStringLiteral("movie.html"));
    // Every served path must start with this prefix.
    const QByteArray random = "/" + parts[1].toLatin1() + "/";
    const auto port = quint16(page.port());

    // What the browser asks for is served, with the types it needs.
    const struct {
        QByteArray path;
        QByteArray type;
        QByteArray body;
    } served[] = {
        { "movie.html", "text/html; charset=utf-8", {} },
        { "movie.swf", "application/x-shockwave-flash", fileBytes(path("movie.swf")) },
        { "ruffle/ruffle.js", "text/javascript", "ruffle/ruffle.js" },
        { "ruffle/core.wasm", "application/wasm", "ruffle/core.wasm" },
    };
    for (const auto& file : served) {
        const Answer answer = fetch(port, random + file.path);
        QVERIFY2(answer.status == 200, file.path);
        QCOMPARE(answer.type, file.type);
        // The page is generated, so its body is checked further down by content and not by
        // comparison.
        if (!file.body.isEmpty())
            QCOMPARE(answer.body, file.body);
    }
    const QByteArray html = fetch(port, random + "movie.html").body;
    QVERIFY2(html.contains("<script src=\"ruffle/ruffle.js\"></script>"), html);
    // The page gives the movie its fixture size of 8 by 6 pixels.
    QVERIFY2(html.contains("width: 8px; height: 6px;"), html);

    // Nothing else of the folder, nothing without the random path.
    for (const QByteArray& refused : { random + "a.gif", random + "p.imx", random + "../a.gif",
             random + "%2e%2e%2fa.gif", random + "ruffle/.hidden", random + "ruffle/../a.gif",
             random + "ruffle/", QByteArray("/movie.swf"), QByteArray("/"),
             "/" + QByteArray(32, '0') + "/movie.swf", random.chopped(1) })
        QCOMPARE(fetch(port, refused).status, 404);

    // Destroying the window stops its server, so the same address then gets no HTTP reply at all,
    // which fetch reports as 0.
    window.reset();
    QCOMPARE(fetch(port, random + "movie.swf").status, 0);
}

void PlayInBrowserTest::saysHowToGetAMissingPlayer()
{
    // A folder without a player beside the movie.
    const QTemporaryDir elsewhere;
    ScriptedDialogs dialogs;
    QList<QUrl> opened;
    PlayInBrowser play(
        dialogs, [&opened](const QUrl& page) { return opened << page, true; }, nullptr);
    // The check holds only when no player is installed next to the test binaries, since one would
    // then be found.
    if (webpage::installedWebPlayer())
        QSKIP("the web player is installed beside the tests");
    // The movie file itself is never created here.
    play.play(elsewhere.filePath(QStringLiteral("movie.swf")));
    QVERIFY(opened.isEmpty());
    // Exactly one message is shown and no page is opened.
    QCOMPARE(dialogs.messages().size(), 1);
    QVERIFY2(dialogs.messages().front().contains("Install the package brindlecast-web-player"),
        qPrintable(dialogs.messages().front()));
}

QTEST_MAIN(PlayInBrowserTest)
#include "PlayInBrowserTest.moc"
