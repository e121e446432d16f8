/*
 * Checks BackgroundLoader, which runs work off the calling thread and hands the results back
 * through callbacks. start<T>(work, deliver) gives the work a Load handle with report and
 * abandoned. The loader's loaded or failed signal then ends the wait, or finish() blocks until
 * delivery. The tests cover a newer start dropping an older result, reports arriving in order on
 * the loader's thread, a destroyed loader hearing nothing, an exception reported through failed,
 * and finish delivering before it returns.
 */
#include "app/loading/BackgroundLoader.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <stdexcept>

using brindlecast::app::BackgroundLoader;
using Load = BackgroundLoader::Load;

namespace
{

// Everything the pool still works on has ended, and what it posted has been delivered.
void settle()
{
    // Waiting first lets all work end; only then can sendPostedEvents deliver everything that work
    // posted.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
}

} // namespace

class BackgroundLoaderTest : public QObject
{
    Q_OBJECT
private slots:
    void theLatestLoadWins();
    void reportsArriveInOrderOnTheLoadersThread();
    void aLoaderGoneBeforeItsLoadEndsHearsNothing();
    void failingWorkIsReported();
    void finishDeliversBeforeReturning();
};

void BackgroundLoaderTest::theLatestLoadWins()
{
    BackgroundLoader loader;
    QSemaphore slowMayEnd;
    QStringList delivered;
    loader.start<QString>(
        [&](const Load&) {
            slowMayEnd.acquire();
            return QStringLiteral("slow");
        },
        [&](const QString& result) { delivered << result; });
    loader.start<QString>([](const Load&) { return QStringLiteral("quick"); },
        [&](const QString& result) { delivered << result; });
    QSignalSpy loaded(&loader, &BackgroundLoader::loaded);
    QVERIFY(loaded.wait());
    QVERIFY(!loader.isLoading());

    // The slow load ends only now, after the quick one was delivered. Its result must be dropped,
    // leaving one delivery and one loaded signal.
    slowMayEnd.release();
    settle();
    QCOMPARE(delivered, QStringList { "quick" });
    QCOMPARE(loaded.count(), 1);
}

void BackgroundLoaderTest::reportsArriveInOrderOnTheLoadersThread()
{
    BackgroundLoader loader;
    QList<int> reported;
    bool onTheLoadersThread = true;
    const auto note = [&](int value) {
        reported << value;
        // Stays true only if every call, reports and final result alike, ran on the loader's own
        // thread.
        onTheLoadersThread = onTheLoadersThread && QThread::currentThread() == loader.thread();
    };
    loader.start<int>(
        [&](const Load& load) {
            for (int i = 1; i <= 5; ++i)
                load.report([&note, i] { note(i); });
            return 6;
        },
        note);
    QSignalSpy loaded(&loader, &BackgroundLoader::loaded);
    QVERIFY(loaded.wait());
    QCOMPARE(reported, (QList<int> { 1, 2, 3, 4, 5, 6 }));
    QVERIFY(onTheLoadersThread);
}

void BackgroundLoaderTest::aLoaderGoneBeforeItsLoadEndsHearsNothing()
{
    auto loader = std::make_unique<BackgroundLoader>();
    QSemaphore mayEnd;
    bool heard = false;
    bool abandonedSeen = false;
    loader->start<int>(
        [&](const Load& load) {
            mayEnd.acquire();
            // The loader is already gone here, so abandoned() must read true, and neither this
            // report nor the result may reach a callback.
            abandonedSeen = load.abandoned();
            load.report([&] { heard = true; });
            return 1;
        },
        [&](int) { heard = true; });
    // Going does not wait for the load.
    loader.reset();
    // Released only after reset, so the loader dies while the work is still blocked. The captured
    // locals outlive the work because settle waits for the pool.
    mayEnd.release();
    settle();
    QVERIFY(abandonedSeen);
    QVERIFY(!heard);
}

void BackgroundLoaderTest::failingWorkIsReported()
{
    BackgroundLoader loader;
    QSignalSpy failed(&loader, &BackgroundLoader::failed);
    QSignalSpy loaded(&loader, &BackgroundLoader::loaded);
    loader.start<int>([](const Load&) -> int { throw std::runtime_error("no memory left"); },
        [](int) { QFAIL("a failed load delivered a result"); });
    QVERIFY(loaded.wait());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed[0][0].toString(), QStringLiteral("no memory left"));
    QVERIFY(!loader.isLoading());
}

void BackgroundLoaderTest::finishDeliversBeforeReturning()
{
    BackgroundLoader loader;
    QList<int> reported;
    loader.start<int>(
        [&](const Load& load) {
            // The sleep keeps the work running when finish() is called.
            QThread::msleep(50);
            load.report([&] { reported << 1; });
            return 2;
        },
        [&](int value) { reported << value; });
    // No event loop runs here, so finish() itself must wait for the work and run the report and
    // the delivery before it returns.
    loader.finish();
    QCOMPARE(reported, (QList<int> { 1, 2 }));
    QVERIFY(!loader.isLoading());
}

QTEST_MAIN(BackgroundLoaderTest)
#include "BackgroundLoaderTest.moc"
