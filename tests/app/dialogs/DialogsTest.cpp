/*
 * Exercises the dialog layer under Qt Test: NameFiltersFromPairs turning bar-separated pairs into
 * filters, UnattendedDialogs writing to a stream and answering at once, QtDialogs showing real
 * message and file dialogs, and PicturePreview attached to a file dialog. Each test that makes a
 * blocking dialog call first queues a zero-delay timer. The timer fires inside the dialog's own
 * event loop, finds the dialog through QApplication::activeModalWidget, records what it shows and
 * closes it, so the call returns. What the timer sees is copied into locals and compared only
 * after the call, because a QVERIFY failing inside a lambda returns from that lambda alone.
 */
#include "app/dialogs/PicturePreview.h"
#include "app/dialogs/QtDialogs.h"
#include "app/dialogs/UnattendedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <sstream>
#include <sys/stat.h>

using namespace brindlecast::app;

namespace
{

// Presses `button` (or Escape when it is NoButton) in the message box that opens next.
void pressInNextMessageBox(QMessageBox::StandardButton button, QString* seenText = nullptr)
{
    // The lambda captures by value because it runs after this function has returned. The string
    // behind seenText must outlive the box it reads.
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        if (seenText != nullptr)
            *seenText = box->windowTitle() + QLatin1Char('|') + box->text();
        // NoButton stands for closing the box without choosing. Escape then gives whatever answer
        // the box maps to closing.
        if (button == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(button)->click();
    });
}

} // namespace

class DialogsTest : public QObject
{
    Q_OBJECT
private slots:
    void nameFilters_data();
    void nameFilters();
    void unattendedAnswersWithoutWaiting();
    void messageBoxes_data();
    void messageBoxes();
    void aMessageComesUpInFrontOfTheModalWindow();
    void aLongMessageScrollsInADialogThatFitsTheScreen();
    void fileDialogs_data();
    void fileDialogs();
    void picturePreviewShowsOnlyRegularFiles_data();
    void picturePreviewShowsOnlyRegularFiles();
};

void DialogsTest::nameFilters_data()
{
    QTest::addColumn<QString>("pairs");
    QTest::addColumn<QStringList>("filters");
    // The rows set the rules. Bars alternate a name and its patterns. "*.*" becomes "*" even
    // inside the name. A name with no pattern list gets one appended, with semicolons turned into
    // spaces. Blanks around bars are trimmed.
    QTest::newRow("project files")
        << "Swf Image Storage XML (*.imx)|*.imx|Extended Markup Language (*.xml)|*.xml|"
           "All Files (*.*)|*.*"
        << QStringList { "Swf Image Storage XML (*.imx)", "Extended Markup Language (*.xml)",
               "All Files (*)" };
    QTest::newRow("several patterns, name without them")
        << "GIF Image (*.gif)|*.gif|JPEG Image (*.jpg)|*.jpg|All Image Formats|*.gif;*.jpg"
        << QStringList { "GIF Image (*.gif)", "JPEG Image (*.jpg)",
               "All Image Formats (*.gif *.jpg)" };
    QTest::newRow("blanks around the bar")
        << "Flash Movie Files (*.swf) | *.swf" << QStringList { "Flash Movie Files (*.swf)" };
    // A name with no pattern part after it is dropped, so a single name gives an empty list.
    QTest::newRow("name without patterns is dropped") << "Log Files (*.log)" << QStringList {};
}

void DialogsTest::nameFilters()
{
    QFETCH(QString, pairs);
    QFETCH(QStringList, filters);
    QCOMPARE(NameFiltersFromPairs(pairs), filters);
}

void DialogsTest::unattendedAnswersWithoutWaiting()
{
    std::ostringstream err;
    // UnattendedDialogs never waits for input. Every question gets its negative answer at once,
    // and file, colour and folder choices come back empty.
    UnattendedDialogs dialogs(err);
    dialogs.showMessage("Invalid File Format :\r\n/tmp/a.imx");
    QCOMPARE(dialogs.confirm("Are You Sure to Cancel the operation"), false);
    QCOMPARE(
        dialogs.askYesNoCancel("Do you want to save the changes you have made?"), SaveAnswer::No);
    QVERIFY(dialogs.openFiles({}, true).isEmpty());
    QVERIFY(dialogs.saveFile({}).isEmpty());
    QVERIFY(!dialogs.chooseColour(Qt::red).has_value());
    QVERIFY(dialogs.chooseFolder("Please Select a Directory", "/").isEmpty());
    // Only showMessage, confirm and askYesNoCancel write to err, one line each, with "\r\n"
    // reduced to "\n". A question's line ends with the answer it got. Confirm's line says "Cancel"
    // while it returns false.
    QCOMPARE(QString::fromStdString(err.str()),
        "Invalid File Format :\n/tmp/a.imx\n"
        "Are You Sure to Cancel the operation (answered Cancel: no display)\n"
        "Do you want to save the changes you have made? (answered No: no display)\n");
}

void DialogsTest::messageBoxes_data()
{
    QTest::addColumn<bool>("yesNoCancel");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("answer");
    // The answer column is an int, so confirm's bool (1 or 0) and SaveAnswer values can share one
    // column.
    QTest::newRow("confirm OK") << false << int(QMessageBox::Ok) << 1;
    QTest::newRow("confirm Cancel") << false << int(QMessageBox::Cancel) << 0;
    // Closing the box counts as Cancel: false for confirm, SaveAnswer::Cancel for the save
    // question.
    QTest::newRow("confirm closed") << false << int(QMessageBox::NoButton) << 0;
    QTest::newRow("save Yes") << true << int(QMessageBox::Yes) << int(SaveAnswer::Yes);
    QTest::newRow("save No") << true << int(QMessageBox::No) << int(SaveAnswer::No);
    QTest::newRow("save closed") << true << int(QMessageBox::NoButton) << int(SaveAnswer::Cancel);
}

void DialogsTest::messageBoxes()
{
    QFETCH(bool, yesNoCancel);
    QFETCH(int, button);
    QFETCH(int, answer);
    QtDialogs dialogs;
    QString seen;
    pressInNextMessageBox(QMessageBox::StandardButton(button), &seen);
    const QString text = "Line one\r\nline two";
    const int got = yesNoCancel ? int(dialogs.askYesNoCancel(text)) : int(dialogs.confirm(text));
    QCOMPARE(got, answer);
    QCOMPARE(seen, "Warning|Line one\nline two");
}

void DialogsTest::aMessageComesUpInFrontOfTheModalWindow()
{
    // The message box should be parented to the modal window that is up at the time, or else to
    // the owner passed to QtDialogs.
    QWidget main;
    main.show();
    QtDialogs dialogs(&main);
    QDialog tool(&main);
    QWidget* messageParent = nullptr;
    // With tool as its context, this timer runs inside tool.exec(). It queues a second timer
    // before showMessage blocks, so the inner one fires in the message box's loop while tool is
    // still the modal window.
    QTimer::singleShot(0, &tool, [&] {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            messageParent = box->parentWidget();
            box->button(QMessageBox::Ok)->click();
        });
        dialogs.showMessage("Image saved");
        // accept() ends tool.exec() only after showMessage has returned, so the box's parent is
        // checked while tool is still up.
        tool.accept();
    });
    tool.exec();
    QCOMPARE(messageParent, &tool);

    // With no modal window up, the owner.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        messageParent = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    });
    // tool.exec() has returned, so no modal window is up and the owner, main, should become the
    // parent.
    dialogs.showMessage("Done");
    QCOMPARE(messageParent, &main);
}

void DialogsTest::aLongMessageScrollsInADialogThatFitsTheScreen()
{
    QString summary;
    for (int frame = 1; frame <= 300; ++frame)
        summary += QStringLiteral("/home/user/art/walk_F%1.gif successfully saved.\r\n").arg(frame);
    QtDialogs dialogs;
    QRect frame;
    QRect screen;
    QString lines;
    bool scrolls = false;
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->windowTitle(), QStringLiteral("Brindlecast v1.0"));
        auto* list = shown->findChild<QPlainTextEdit*>(QStringLiteral("MessageLines"));
        QVERIFY(list != nullptr);
        QVERIFY(list->isReadOnly());
        lines = list->toPlainText();
        // A vertical scroll range above zero means the text is taller than its view, so the dialog
        // did not grow to fit all 300 lines.
        scrolls = list->verticalScrollBar()->maximum() > 0;
        frame = shown->frameGeometry();
        screen = shown->screen()->availableGeometry();
        QTest::keyClick(shown, Qt::Key_Return);
    });
    dialogs.showMessage(summary);
    QCOMPARE(lines.split(QLatin1Char('\n')).size(), 300);
    QVERIFY(lines.endsWith(QLatin1String("walk_F300.gif successfully saved.")));
    QVERIFY(scrolls);
    // On failure the message gives the dialog's frame as x,y widthxheight, to show where it
    // spilled past the screen's available area.
    QVERIFY2(screen.contains(frame),
        qPrintable(QStringLiteral("%1,%2 %3x%4")
                       .arg(frame.x())
                       .arg(frame.y())
                       .arg(frame.width())
                       .arg(frame.height())));
}

void DialogsTest::fileDialogs_data()
{
    QTest::addColumn<bool>("saving");
    QTest::addColumn<QStringList>("typed"); // each followed by Enter
    QTest::addColumn<QString>("chosen"); // in the folder
    QTest::newRow("save: a new name gets the default suffix")
        << true << QStringList { "new show" } << "new show.swf";
    QTest::newRow("open: an existing file") << false << QStringList { "old.swf" } << "old.swf";
    // "holiday" and "holiday/" must both enter the folder. The next name is then resolved there,
    // and a bare "beach" gets the default suffix even when opening.
    QTest::newRow("open: a folder's name goes into the folder")
        << false << QStringList { "holiday", "beach.swf" } << "holiday/beach.swf";
    QTest::newRow("open: a folder's path goes into the folder")
        << false << QStringList { "holiday/", "beach" } << "holiday/beach.swf";
    QTest::newRow("save: a folder's name goes into the folder")
        << true << QStringList { "holiday", "new show" } << "holiday/new show.swf";
}

// The file dialogs open in the folder asked for, wide enough for the size and date columns, and
// a save dialog takes a name that does not exist yet. A typed name is taken as the user types
// it: Enter goes into a folder of that name, else chooses the file.
void DialogsTest::fileDialogs()
{
    QFETCH(bool, saving);
    QFETCH(QStringList, typed);
    QFETCH(QString, chosen);
    QTemporaryDir folder;
    // Large enough for the widest size text, "1,023.29 MiB"; holes take no room on disk.
    QFile old(folder.filePath("old.swf"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    QVERIFY(old.resize(1073000000));
    old.close();
    // The holiday folder, holding an empty beach.swf, backs the rows that step into a folder
    // before choosing.
    QVERIFY(QDir(folder.path()).mkpath("holiday"));
    QFile beach(folder.filePath("holiday/beach.swf"));
    QVERIFY(beach.open(QIODevice::WriteOnly));
    beach.close();
    FileDialogRequest request;
    request.caption = "Movie";
    request.filters = QStringList { "Flash Movie Files (*.swf)" };
    request.defaultSuffix = "swf";
    request.directory = folder.path();
    // The dialog starts with "untitled.swf" in its name field, so typeNext clears the field before
    // typing each name.
    request.fileName = "untitled.swf";

    QString shownFolder;
    QSize shownSize;
    bool columnsInView = false;
    QStringList cutColumns;
    QStringList messages;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    // Types the name of `step` and presses Enter; the next step comes once that Enter is
    // answered, while the dialog is still there.
    std::function<void(QFileDialog*, int)> typeNext = [&](QFileDialog* dialog, int step) {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messages << box->text();
            box->reject();
            QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
            return;
        }
        // The last Enter closed the dialog, which is the expected way out.
        if (!dialog->isVisible())
            return;
        if (step == typed.size()) {
            // Enter on the last name should have ended the dialog.
            messages << QStringLiteral("still open in ") + dialog->directory().absolutePath();
            dialog->reject();
            return;
        }
        // The dialog's own name field, found by its object name.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name != nullptr);
        name->setFocus();
        name->clear();
        QTest::keyClicks(name, typed[step]);
        // The next step is queued before Enter is pressed because Enter may open a message box
        // whose loop keeps keyClick from returning; the queued call then finds that box. With
        // dialog as its context the call is dropped if the dialog is deleted. typeNext is captured
        // by reference, which holds because the std::function lives until fileDialogs ends.
        QTimer::singleShot(0, dialog, [&, dialog, step] { typeNext(dialog, step + 1); });
        QTest::keyClick(name, Qt::Key_Return);
    };
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        shownFolder = dialog->directory().absolutePath();
        shownSize = dialog->size();
        // The name gives way, so that the size, type and date columns stay in view, whole.
        const auto* list = dialog->findChild<QTreeView*>();
        QVERIFY(list != nullptr);
        // The folder is listed asynchronously, so this waits until old.swf and holiday are both
        // rows.
        QTRY_VERIFY(list->model()->rowCount(list->rootIndex()) >= 2);
        QTest::qWait(50); // the columns follow the rows once these are shown
        const QHeaderView* header = list->header();
        // The section at the header's right end must be the last column, and the header no wider
        // than the viewport. Otherwise a column is scrolled out of view.
        const int last = header->logicalIndexAt(header->length() - 1);
        columnsInView = header->count() >= 4 && last == header->count() - 1
            && header->length() <= list->viewport()->width();
        // The padding the test allows beside each cell's text: twice the focus frame margin plus
        // one. With a margin of 2, text 80 pixels wide needs 86.
        const int textMargins
            = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        for (int column = 1; column <= 3; ++column) {
            int needed = 0;
            for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                needed = std::max(needed,
                    list->fontMetrics().horizontalAdvance(
                        list->model()->index(row, column, list->rootIndex()).data().toString())
                        + textMargins);
            if (header->sectionSize(column) < needed)
                cutColumns << QStringLiteral("column %1: %2 needed, %3 given")
                                  .arg(column)
                                  .arg(needed)
                                  .arg(header->sectionSize(column));
        }
        mode = dialog->acceptMode();
        typeNext(dialog, 0);
    });
    QtDialogs dialogs;
    // openFiles returns a list, and value(0) gives an empty string instead of failing when nothing
    // was chosen.
    const QString answer
        = saving ? dialogs.saveFile(request) : dialogs.openFiles(request, false).value(0);

    QCOMPARE(messages, QStringList {});
    QCOMPARE(answer, QDir(folder.path()).absoluteFilePath(chosen));
    QCOMPARE(mode, saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    QCOMPARE(shownFolder, QDir(folder.path()).absolutePath());
    const QSize screen = QApplication::primaryScreen()->availableGeometry().size();
    // The dialog must be at least 860 pixels wide, or 90 percent of the screen on a smaller
    // screen. An 800 pixel wide screen asks for 720.
    QVERIFY2(shownSize.width() >= qMin(860, screen.width() * 9 / 10),
        qPrintable(QString::number(shownSize.width())));
    QVERIFY(columnsInView);
    QCOMPARE(cutColumns, QStringList {});
}

void DialogsTest::picturePreviewShowsOnlyRegularFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shown");
    QTest::newRow("picture") << "p.png" << true;
    // A FIFO with no writer would block anyone reading it, while a folder or a missing path holds
    // no picture. The preview must show none of them.
    QTest::newRow("pipe without a writer") << "pipe.gif" << false;
    QTest::newRow("folder") << "folder.gif" << false;
    QTest::newRow("missing") << "gone.gif" << false;
}

void DialogsTest::picturePreviewShowsOnlyRegularFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, shown);
    QTemporaryDir folder;
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(folder.filePath("p.png")));
    QCOMPARE(mkfifo(QFile::encodeName(folder.filePath("pipe.gif")).constData(), 0600), 0);
    QVERIFY(QDir(folder.path()).mkdir("folder.gif"));
    QFileDialog dialog;
    // Qt's own widget dialog is used so that the preview can sit in the dialog's child tree, where
    // findChild looks for it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    PicturePreview::attachTo(dialog);
    auto* preview = dialog.findChild<PicturePreview*>();
    QVERIFY(preview != nullptr);
    // p.png is shown first so the preview already holds a pixmap. The second currentChanged must
    // clear it for any path that is not a regular file.
    emit dialog.currentChanged(folder.filePath("p.png"));

    emit dialog.currentChanged(folder.filePath(name));

    QCOMPARE(!preview->pixmap().isNull(), shown);
    if (shown)
        QCOMPARE(preview->pixmap().size(), QSize(8, 6));
}

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
