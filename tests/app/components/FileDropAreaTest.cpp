/*
 * Qt Test cases for FileDropArea bound to a list. A file manager's drop is imitated by sending a
 * drag-enter and then a drop to the list's viewport. The drop must raise fileDropped once per
 * local file, in order, with the area as sender. Drops on other widgets raise nothing, drags
 * without files still reach the list's own handlers, and the binding clears when the list is
 * destroyed. Each case builds its own DropWindow, and cleanup checks that no top-level window
 * outlives a test.
 */
#include "app/components/FileDropArea.h"

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>

using namespace brindlecast::app;

namespace
{

// A list that counts the drag events that reach its own handlers.
class RecordingList final : public QListWidget
{
public:
    // Counts only dragEnterEvent calls that reach the list itself, not ones the drop area handled
    // first.
    int dragsSeen = 0;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        ++dragsSeen;
        QListWidget::dragEnterEvent(event);
    }
};

// A window with a bound list and an unbound edit box beside it.
struct DropWindow {
    QWidget window;
    // Created with new and handed to the window by the layout, so the window deletes them.
    RecordingList* list = new RecordingList;
    QLineEdit* other = new QLineEdit;
    // Declared after `window`, so the area is destroyed before the list it is bound to.
    FileDropArea area;

    DropWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(list);
        layout->addWidget(other);
        other->setAcceptDrops(true);
        list->addItems({ "first.gif", "second.jpg", "third.gif" });
        area.setTargetControl(list);
        window.resize(300, 240);
        window.show();
    }
};

// Drags `data` onto `widget` and drops it there, as a file manager does; whether the drop was
// accepted.
bool dragAndDrop(QWidget* widget, const QMimeData& data)
{
    const QPoint point = widget->rect().center();
    QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    return drop.isAccepted();
}

// The caller owns the returned object; the tests wrap it in a unique_ptr.
QMimeData* urls(const QList<QUrl>& list)
{
    auto* data = new QMimeData;
    data->setUrls(list);
    return data;
}

} // namespace

class FileDropAreaTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void dropsReachTheHandlerInOrder_data();
    void dropsReachTheHandlerInOrder();
    void dropsElsewhereRaiseNothing();
    void listKeepsItsOwnBehaviour();
    void unbindsWhenTheTargetGoes();
};

void FileDropAreaTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void FileDropAreaTest::dropsReachTheHandlerInOrder_data()
{
    // Builds a path far longer than a typical buffer, to check that the name arrives whole and
    // uncut.
    const QString longPath = "/tmp/" + QString(290, QLatin1Char('n')) + ".gif";
    QTest::addColumn<QList<QUrl>>("dropped");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("three files") << QList<QUrl> { QUrl::fromLocalFile("/pictures/b.gif"),
        QUrl::fromLocalFile("/pictures/a.jpg"), QUrl::fromLocalFile("/other/c d.gif") }
                                 << QStringList { "/pictures/b.gif", "/pictures/a.jpg",
                                        "/other/c d.gif" };
    QTest::newRow("path of 300 characters, whole")
        << QList<QUrl> { QUrl::fromLocalFile(longPath) } << QStringList { longPath };
    // The web link is skipped and only the local file is reported; the non-ASCII name must come
    // through unchanged.
    QTest::newRow("web link among files") << QList<QUrl> { QUrl("https://example.com/a.gif"),
        QUrl::fromLocalFile("/p/ü.gif") } << QStringList { "/p/ü.gif" };
    QTest::newRow("web link alone")
        << QList<QUrl> { QUrl("https://example.com/a.gif") } << QStringList {};
}

void FileDropAreaTest::dropsReachTheHandlerInOrder()
{
    QFETCH(QList<QUrl>, dropped);
    QFETCH(QStringList, paths);
    DropWindow w;
    QStringList received;
    connect(&w.area, &FileDropArea::fileDropped, this, [&](QObject* sender, const QString& name) {
        QCOMPARE(sender, &w.area);
        received << name;
    });
    const std::unique_ptr<QMimeData> data(urls(dropped));
    // The drop counts as accepted only when it carried at least one local file, so the "web link
    // alone" row expects a refusal.
    QCOMPARE(dragAndDrop(w.list->viewport(), *data), !paths.isEmpty());
    // QTRY_COMPARE waits for signals that may be delivered later through the event loop. The short
    // wait and second compare then check that no extra names arrive afterwards.
    QTRY_COMPARE(received, paths);
    QTest::qWait(10);
    QCOMPARE(received, paths);
}

void FileDropAreaTest::dropsElsewhereRaiseNothing()
{
    DropWindow w;
    QSignalSpy drops(&w.area, &FileDropArea::fileDropped);
    const std::unique_ptr<QMimeData> data(urls({ QUrl::fromLocalFile("/pictures/b.gif") }));
    // The edit box accepts drops but is not bound, and the window itself is not the target, so
    // neither drop may raise a signal.
    dragAndDrop(w.other, *data);
    dragAndDrop(&w.window, *data);
    QTest::qWait(10);
    QCOMPARE(drops.size(), 0);
}

void FileDropAreaTest::listKeepsItsOwnBehaviour()
{
    DropWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    // Clicking selects as before.
    const QRect second = w.list->visualItemRect(w.list->item(1));
    QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(w.list->currentRow(), 1);
    // A drag that carries no file reaches the list's own handling, and a file drag does not.
    QMimeData text;
    text.setText("plain words");
    dragAndDrop(w.list->viewport(), text);
    QCOMPARE(w.list->dragsSeen, 1);
    const std::unique_ptr<QMimeData> files(urls({ QUrl::fromLocalFile("/pictures/b.gif") }));
    dragAndDrop(w.list->viewport(), *files);
    // The count stays at 1 because the file drag is taken by the drop area before the list's own
    // dragEnterEvent runs.
    QCOMPARE(w.list->dragsSeen, 1);
}

void FileDropAreaTest::unbindsWhenTheTargetGoes()
{
    FileDropArea area;
    {
        QListWidget list;
        area.setTargetControl(&list);
        QCOMPARE(area.targetControl(), &list);
    }
    // Destroying the bound list clears the target. Setting null afterwards must also pass without
    // trouble.
    QCOMPARE(area.targetControl(), nullptr);
    area.setTargetControl(nullptr);
}

QTEST_MAIN(FileDropAreaTest)
#include "FileDropAreaTest.moc"
