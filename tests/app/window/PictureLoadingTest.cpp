#include "GifFixture.h"
#include "JpegFixture.h"
#include "WindowTestSupport.h"
#include "app/loading/BackgroundLoader.h"
#include "app/window/ImageInfoPanel.h"
#include "app/window/ImageListBox.h"
#include "app/window/PictureBox.h"

#include <QDockWidget>
#include <QLabel>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <optional>

using namespace brindlecast::app;
using namespace brindlecast::testsupport;
using brindlecast::fixtures::GifFixture;

namespace
{

enum class Reader { Preview, Information };

// The picture shown by the reader's panel.
const PictureBox& shownBy(const WindowUnderTest& window, Reader reader)
{
    return reader == Reader::Preview ? *window.preview()
                                     : *window.form->findChild<ImageInfoPanel*>()->pictureBox;
}

// What the user does to have the picture of list entry `row` read.
void select(WindowUnderTest& window, Reader reader, int row)
{
    if (reader == Reader::Preview)
        window.clickEntry(row);
    else
        window.inspectEntry(row);
}

// Everything the pool still works on has ended and delivered, or been dropped.
void settle()
{
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
}

} // namespace

Q_DECLARE_METATYPE(Reader)

// Reading a large photo never holds the window: the preview and the image information read it
// off the user-interface thread, and a picture the user has already left is never shown.
class PictureLoadingTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void theWindowTurnsWhileALargePhotoIsRead_data();
    void theWindowTurnsWhileALargePhotoIsRead();
    void aLoadLeftBehindIsDropped_data();
    void aLoadLeftBehindIsDropped();

private:
    QString path(const QString& name) const { return folder.filePath(name); }
    // A window whose list holds the large photo (entry 0) and a small GIF (entry 1).
    void openList(WindowUnderTest& window);

    QTemporaryDir folder;
};

void PictureLoadingTest::initTestCase()
{
    QVERIFY(folder.isValid());
    brindlecast::fixtures::JpegFixture photo;
    photo.width = 6000;
    photo.height = 4000;
    brindlecast::fixtures::writeFixtureBytes(
        path("large.jpg").toStdString(), brindlecast::fixtures::makeJpeg(photo));
    brindlecast::fixtures::writeGif(
        path("small.gif").toStdString(), GifFixture::animation(3, 2, 1, 4));
}

void PictureLoadingTest::openList(WindowUnderTest& window)
{
    window.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    window.addImageEntry(path("large.jpg"));
    window.addImageEntry(path("small.gif"));
}

void PictureLoadingTest::theWindowTurnsWhileALargePhotoIsRead_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::newRow("preview") << Reader::Preview;
    QTest::newRow("image information") << Reader::Information;
}

// The 3 : 2 photo's proportions to the pixel: a shrunk side rounds to a whole pixel.
static bool inPhotoProportions(QSize size)
{
    return qAbs(size.width() * 2 - size.height() * 3) <= 3;
}

void PictureLoadingTest::theWindowTurnsWhileALargePhotoIsRead()
{
    QFETCH(Reader, reader);
    WindowUnderTest window;
    openList(window);

    const auto photoShown = [&] {
        const QImage shown = shownBy(window, reader).currentImage();
        return !shown.isNull() && inPhotoProportions(shown.size());
    };
    // A timer queued right after the selection fires before the photo arrives: the window's
    // event loop turns while the photo is decoded, instead of waiting for it.
    std::optional<bool> shownWhenTimerFired;
    select(window, reader, 0);
    QTimer::singleShot(0, this, [&] { shownWhenTimerFired = photoShown(); });
    QTRY_VERIFY(shownWhenTimerFired.has_value());
    QVERIFY(!*shownWhenTimerFired);
    window.waitForPictures();

    QVERIFY(window.dialogs.messages().isEmpty());
    const QImage shown = shownBy(window, reader).currentImage();
    if (reader == Reader::Preview) {
        // Shrunk while decoding to fit the preview, in the photo's proportions.
        const QSize box = window.preview()->size();
        const bool fits = shown.width() <= box.width() && shown.height() <= box.height();
        QVERIFY2(fits || shown.size() == QSize(750, 500),
            qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
        QVERIFY2(inPhotoProportions(shown.size()),
            qPrintable(QStringLiteral("%1 x %2").arg(shown.width()).arg(shown.height())));
    } else {
        QCOMPARE(shown.size(), QSize(6000, 4000));
        QVERIFY(window.panel("dxDockPanelGIF_INFO")->isVisible());
    }
}

void PictureLoadingTest::aLoadLeftBehindIsDropped_data()
{
    theWindowTurnsWhileALargePhotoIsRead_data();
}

void PictureLoadingTest::aLoadLeftBehindIsDropped()
{
    QFETCH(Reader, reader);
    WindowUnderTest window;
    openList(window);

    // The user moves on to the small GIF before the photo has been read.
    select(window, reader, 0);
    select(window, reader, 1);
    window.waitForPictures();
    settle();

    QCOMPARE(shownBy(window, reader).currentImage().size(), QSize(3, 2));
    if (reader == Reader::Information) {
        QCOMPARE(window.form->findChild<QLabel*>("LabelFILENAME")->text(), path("small.gif"));
        QVERIFY(!window.form->findChild<ImageInfoPanel*>()->jpegDetails->isVisible());
    }
    QVERIFY(window.dialogs.messages().isEmpty());
}

QTEST_MAIN(PictureLoadingTest)
#include "PictureLoadingTest.moc"
