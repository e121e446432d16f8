/*
 * Checks the Image Info panel for GIF, JPEG, PNG, animated PNG and WebP files. It compares the
 * value labels, which details block is visible, the picture shown and the front dock tab. Each
 * test writes fixture files into a fresh temporary folder. inspect shows the window, adds the file
 * to the image list, inspects the last entry and waits for the pictures; the labels are then read
 * by object name. Several tests inspect two files in a row, checking that the second replaces the
 * first's blocks and rows, and that an unreadable file leaves the earlier values in place.
 */
#include "app/window/ImageInfoPanel.h"

#include "GifFixture.h"
#include "GifFixtureWriter.h"
#include "JpegFixture.h"
#include "PictureFixtureFiles.h"
#include "WebpFixture.h"
#include "WindowTestSupport.h"
#include "app/window/ImageListBox.h"
#include "app/window/PictureBox.h"

#include <QFileInfo>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace brindlecast::app;
using namespace brindlecast::testsupport;
using namespace brindlecast::fixtures;

using LabelTexts = QMap<QString, QString>;

namespace
{

// A GIF of one 4 x 4 frame over a global table of the given colours.
void writeGifWithTable(const QString& path, const std::vector<FixtureRgb>& table)
{
    // Sixteen zero indices fill the 4 x 4 frame, so every pixel takes the table's first colour.
    const std::vector<std::uint8_t> raster(16, 0);
    GifFixtureWriter writer(path.toStdString());
    // Each writer step returns an empty string on success, or a message that QCOMPARE then prints.
    QCOMPARE(writer.begin(4, 4, table, 0, false), std::string());
    GifFixtureImage frame;
    frame.width = 4;
    frame.height = 4;
    frame.raster = raster;
    QCOMPARE(writer.addFrame(frame), std::string());
    QCOMPARE(writer.close(), std::string());
}

JpegFixture jpegOf(int width, int height, JpegColor color = JpegColor::Rgb)
{
    JpegFixture fixture;
    fixture.width = width;
    fixture.height = height;
    fixture.color = color;
    return fixture;
}

// Pads a JPEG after its end marker to exactly `size` bytes; readers stop at the marker.
std::vector<std::uint8_t> paddedTo(std::vector<std::uint8_t> jpeg, std::size_t size)
{
    // A JPEG already at or above the size is returned unchanged. jpegValues checks that the result
    // is exactly 4000 bytes.
    if (jpeg.size() < size)
        jpeg.resize(size, 0);
    return jpeg;
}

} // namespace

class ImageInfoPanelTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void gifValues_data();
    void gifValues();
    void jpegValues_data();
    void jpegValues();
    void aJpegAfterAGifSwapsTheBlocksAndThePicture();
    void pngAndWebpValues_data();
    void pngAndWebpValues();
    void everyValueShowsBesideAPictureWiderThanThePanel_data();
    void everyValueShowsBesideAPictureWiderThanThePanel();
    void anUnreadableFileChangesNothing_data();
    void anUnreadableFileChangesNothing();
    void doubleClickInspectsByExtension_data();
    void doubleClickInspectsByExtension();

private:
    QString path(const QString& name) const { return folder->filePath(name); }
    // Both helpers dereference the lookup result, so the named label or the panel must exist in
    // the window.
    static QString label(const WindowUnderTest& window, const QString& name)
    {
        return window.form->findChild<QLabel*>(name)->text();
    }
    static ImageInfoPanel& panel(const WindowUnderTest& window)
    {
        return *window.form->findChild<ImageInfoPanel*>();
    }
    // A window with the Image Info panel shown for `file` (a GIF or a JPEG by its name).
    void inspect(WindowUnderTest& window, const QString& file);

    std::unique_ptr<QTemporaryDir> folder;
};

void ImageInfoPanelTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

void ImageInfoPanelTest::inspect(WindowUnderTest& window, const QString& file)
{
    // The window is shown and exposed first, because isVisible is false for every block and label
    // of a hidden window.
    window.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    window.addImageEntry(file);
    // The entry just added is the list's last row.
    window.inspectEntry(window.imageList()->count() - 1);
    window.waitForPictures();
}

void ImageInfoPanelTest::gifValues_data()
{
    QTest::addColumn<GifFixture>("fixture");
    QTest::addColumn<LabelTexts>("expected");

    // Under the GIF format, a transparent index is stored in a graphic control extension. The
    // reported version follows that block, not the header: v89a here, and v87a in the next row
    // despite header89a.
    GifFixture transparent = GifFixture::animation(5, 3, 1, 4);
    transparent.frames[0].transparentIndex = 1;
    QTest::newRow("one transparent frame: v89a")
        << transparent
        << LabelTexts { { "LabelWIDTH", "5" }, { "LabelHEIGHT", "3" },
               { "LabelTRANSPARENCY", "Transparent" }, { "LabelGIFVERSION", "v89a" },
               { "LabelBITSPERPIXEL", "2" }, { "LabelCOLORRESOLUTION", "1" } };

    GifFixture plain = GifFixture::animation(4, 4, 1, 4);
    plain.header89a = true;
    QTest::newRow("no extension block: v87a whatever the header says")
        << plain
        << LabelTexts { { "LabelTRANSPARENCY", "No Transparency" }, { "LabelGIFVERSION", "v87a" },
               // The library settings every file shows.
               { "LabelREDUCTIONBITS", "8" }, { "LabelCOMPRESSION", "Normal LZW compression" },
               { "LabelCOLORREDUCTION", "Reduce to the Netscape 216 color palette" },
               { "LabelDITHERMODE", "Nearest color matching w/o error correction" } };

    // Bits per pixel is the log2 of the table size, and colour resolution is one less: 4 entries
    // give 2 and 1, 16 give 4 and 3, 256 give 8 and 7.
    QTest::newRow("a 256-entry table") << GifFixture::animation(4, 4, 1,
        256) << LabelTexts { { "LabelBITSPERPIXEL", "8" }, { "LabelCOLORRESOLUTION", "7" } };
    QTest::newRow("a 16-entry table") << GifFixture::animation(4, 4, 1,
        16) << LabelTexts { { "LabelBITSPERPIXEL", "4" }, { "LabelCOLORRESOLUTION", "3" } };
}

void ImageInfoPanelTest::gifValues()
{
    QFETCH(GifFixture, fixture);
    QFETCH(LabelTexts, expected);
    writeGif(path("shown.gif").toStdString(), fixture);
    const auto size = QFileInfo(path("shown.gif")).size();

    WindowUnderTest window;
    inspect(window, path("shown.gif"));

    QVERIFY(window.dialogs.messages().isEmpty());
    QCOMPARE(label(window, "LabelFILENAME"), path("shown.gif"));
    QCOMPARE(label(window, "LabelFILESIZE"), QString::number(size) + " Bytes.");
    // Only the labels a row names are compared. The others are left to the rows that name them.
    for (auto value = expected.cbegin(); value != expected.cend(); ++value)
        QCOMPARE(label(window, value.key()), value.value());
    QVERIFY(panel(window).gifDetails->isVisible());
    QVERIFY(!panel(window).jpegDetails->isVisible());
    QCOMPARE(panel(window).pictureBox->currentImage().size(), QSize(fixture.width, fixture.height));
    // A successful inspect brings the Image Info tab to the front beside Images.
    QCOMPARE(window.frontTabBeside("Images"), QStringLiteral("Image Info"));
}

void ImageInfoPanelTest::jpegValues_data()
{
    QTest::addColumn<JpegFixture>("fixture");
    QTest::addColumn<LabelTexts>("expected");

    // jpegValues pads the file to 4000 bytes, which fixes the file size label. The other values
    // are what the panel shows for a baseline colour JPEG.
    QTest::newRow("100 x 50 baseline colour JPEG")
        << jpegOf(100, 50)
        << LabelTexts { { "LabelJPGFILESIZE", "4000 Bytes." }, { "LabelJPGWIDTH", "100" },
               { "LabelJPGHEIGHT", "50" }, { "LabelJPGCOMPRESSIONQUALITY", "90 %" },
               { "LabelJPGGRAYSCALE", "off" }, { "LabelJPGPERFORMANCE", "Optimized for quality." },
               { "LabelJPGPIXELFORMAT", "jf24Bit" }, { "LabelJPGPROGRESSIVEDISPLAY", "off" },
               { "LabelJPGPROGRESSIVEENCODING", "off" }, { "LabelJPGSCALE", "Full" },
               { "LabelJPGSMOOTHING", "on" } };
    JpegFixture progressive = jpegOf(40, 30);
    progressive.encoding.progressive = true;
    QTest::newRow("progressive") << progressive
                                 << LabelTexts { { "LabelJPGPROGRESSIVEENCODING", "on" },
                                        { "LabelJPGGRAYSCALE", "off" } };
    QTest::newRow("grey") << jpegOf(40, 30, JpegColor::Grey)
                          << LabelTexts { { "LabelJPGGRAYSCALE", "on" },
                                 { "LabelJPGPROGRESSIVEENCODING", "off" } };
}

void ImageInfoPanelTest::jpegValues()
{
    QFETCH(JpegFixture, fixture);
    QFETCH(LabelTexts, expected);
    // The zero padding sits after the end marker, so the picture still decodes to the fixture's
    // size.
    const auto jpeg = paddedTo(makeJpeg(fixture), 4000);
    QCOMPARE(jpeg.size(), std::size_t(4000));
    writeFixtureBytes(path("photo.jpg").toStdString(), jpeg);

    WindowUnderTest window;
    inspect(window, path("photo.jpg"));

    QVERIFY(window.dialogs.messages().isEmpty());
    QCOMPARE(label(window, "LabelJPGFILENAME"), path("photo.jpg"));
    for (auto value = expected.cbegin(); value != expected.cend(); ++value)
        QCOMPARE(label(window, value.key()), value.value());
    QVERIFY(panel(window).jpegDetails->isVisible());
    QCOMPARE(panel(window).pictureBox->currentImage().size(), QSize(fixture.width, fixture.height));
}

void ImageInfoPanelTest::aJpegAfterAGifSwapsTheBlocksAndThePicture()
{
    // White comes first in the table, so every pixel of the 4 x 4 frame is white.
    writeGifWithTable(path("white.gif"), { { 255, 255, 255 }, { 0, 0, 0 } });
    writeFixtureBytes(path("photo.jpg").toStdString(), makeJpeg(jpegOf(30, 20)));
    WindowUnderTest window;
    inspect(window, path("white.gif"));
    ImageInfoPanel& info = panel(window);

    // White is shown as one packed number: 255 * 65536 + 255 * 256 + 255 = 16777215.
    QCOMPARE(label(window, "LabelBACKGROUNDCOLOR2"), QStringLiteral("16777215"));
    QCOMPARE(info.gifBackgroundBar->palette().color(QPalette::Window), QColor(Qt::white));
    // The bar shows the colour through its palette and holds only blanks as text.
    QCOMPARE(info.gifBackgroundBar->text(), QString(26, ' '));
    QCOMPARE(info.pictureBox->currentImage().size(), QSize(4, 4));

    // The same panel is reused: the GIF block hides, the JPEG block shows and the picture takes
    // the JPEG's 30 x 20 size.
    inspect(window, path("photo.jpg"));
    QVERIFY(!info.gifDetails->isVisible());
    QVERIFY(info.jpegDetails->isVisible());
    QCOMPARE(info.pictureBox->currentImage().size(), QSize(30, 20));
}

void ImageInfoPanelTest::pngAndWebpValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("block");
    QTest::addColumn<LabelTexts>("expected");
    // Rows of values the picture has none for, hidden.
    QTest::addColumn<QStringList>("hidden");

    QTest::newRow("still PNG") << "logo.png"
                               << "PanelPNGDetails"
                               << LabelTexts { { "LabelPNGWIDTH", "12" }, { "LabelPNGHEIGHT", "8" },
                                      { "LabelPNGBITDEPTH", "8" },
                                      { "LabelPNGCOLORTYPE", "RGB with alpha" },
                                      { "LabelPNGINTERLACE", "None" },
                                      { "LabelPNGTRANSPARENCY", "Alpha channel" },
                                      { "LabelPNGICCPROFILE", "No" } }
                               << QStringList { "LabelPNGFRAMES", "LabelPNGLOOPCOUNT" };
    QTest::newRow("animated PNG") << "moving.APNG"
                                  << "PanelPNGDetails"
                                  << LabelTexts { { "LabelPNGWIDTH", "12" },
                                         { "LabelPNGFRAMES", "2" }, { "LabelPNGLOOPCOUNT", "2" } }
                                  << QStringList {};
    QTest::newRow("lossless WebP")
        << "photo.webp"
        << "PanelWEBPDetails"
        << LabelTexts { { "LabelWEBPWIDTH", "12" }, { "LabelWEBPHEIGHT", "8" },
               { "LabelWEBPCOMPRESSION", "Lossless" } }
        << QStringList { "LabelWEBPFRAMES", "LabelWEBPLOOPCOUNT" };
    QTest::newRow("lossy WebP") << "lossy.WebP"
                                << "PanelWEBPDetails"
                                << LabelTexts { { "LabelWEBPCOMPRESSION", "Lossy" },
                                       { "LabelWEBPTRANSPARENCY", "No Transparency" } }
                                << QStringList { "LabelWEBPFRAMES", "LabelWEBPLOOPCOUNT" };
}

void ImageInfoPanelTest::pngAndWebpValues()
{
    QFETCH(QString, name);
    QFETCH(QString, block);
    QFETCH(LabelTexts, expected);
    QFETCH(QStringList, hidden);
    const QSize size(12, 8);
    const QColor colour(30, 140, 220);
    // An animated PNG shown first: its frame rows must not stay beside a still picture.
    writeOneColourPicture(path("first.apng"), QSize(3, 3), colour);
    // The lossy row's file is encoded here from 12 * 8 pixels of four bytes each, all 255, which
    // gives 384 bytes. The other names go to writeOneColourPicture, which writes the format
    // matching their extension.
    if (name.startsWith(QLatin1String("lossy"))) {
        const std::vector<std::uint8_t> rgb(std::size_t(size.width() * size.height()) * 4, 255);
        writeFixtureBytes(
            path(name).toStdString(), EncodeWebp(size.width(), size.height(), rgb, false));
    } else {
        writeOneColourPicture(path(name), size, colour);
    }
    WindowUnderTest window;
    // An animated PNG is inspected first, so the hidden rows below prove the frame rows were
    // hidden for the second picture, not merely never shown.
    inspect(window, path("first.apng"));

    inspect(window, path(name));

    QVERIFY(window.dialogs.messages().isEmpty());
    // The label prefix follows the block name: "PanelPNGDetails" gives "LabelPNG", and both WebP
    // rows give "LabelWEBP".
    const QString prefix = block.contains(QLatin1String("PNG")) ? "LabelPNG" : "LabelWEBP";
    QCOMPARE(label(window, prefix + "FILENAME"), path(name));
    QCOMPARE(label(window, prefix + "FILESIZE"),
        QStringLiteral("%1 Bytes.").arg(QFileInfo(path(name)).size()));
    // Each expected value must also be visible, not just set.
    for (auto value = expected.cbegin(); value != expected.cend(); ++value) {
        QCOMPARE(label(window, value.key()), value.value());
        QVERIFY(window.form->findChild<QLabel*>(value.key())->isVisible());
    }
    for (const QString& row : hidden)
        QVERIFY2(!window.form->findChild<QLabel*>(row)->isVisible(), qPrintable(row));
    // Exactly the row's block is visible among the four.
    for (QWidget* each : { panel(window).gifDetails, panel(window).jpegDetails,
             panel(window).pngDetails, panel(window).webpDetails })
        QCOMPARE(each->isVisible(), each->objectName() == block);
    QCOMPARE(panel(window).pictureBox->currentImage().size(), size);
}

void ImageInfoPanelTest::everyValueShowsBesideAPictureWiderThanThePanel_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("fileName");
    // The second row's value and the right column's first; on one row where both columns fit.
    QTest::addColumn<QStringList>("besides");
    QTest::addColumn<bool>("twoColumns");
    QTest::newRow("6000 x 4000 JPEG, two columns")
        << "wide.jpg"
        << "PanelJPGDetails"
        << "LabelJPGFILENAME" << QStringList { "LabelJPGFILESIZE", "LabelJPGPIXELFORMAT" } << true;
    // Its longer values need more than the panel's width for two columns.
    QTest::newRow("6000 x 300 GIF, one column")
        << "wide.gif"
        << "PanelGIFDetails"
        << "LabelFILENAME" << QStringList { "LabelFILESIZE", "LabelREDUCTIONBITS" } << false;
}

void ImageInfoPanelTest::everyValueShowsBesideAPictureWiderThanThePanel()
{
    QFETCH(QString, name);
    QFETCH(QString, block);
    QFETCH(QString, fileName);
    QFETCH(QStringList, besides);
    QFETCH(bool, twoColumns);
    // A .jpg name gets a 6000 x 4000 grey JPEG. Any other name gets a 6000 x 300 GIF.
    if (name.endsWith(QLatin1String(".jpg")))
        writeFixtureBytes(path(name).toStdString(), makeJpeg(jpegOf(6000, 4000, JpegColor::Grey)));
    else
        writeGif(path(name).toStdString(), GifFixture::animation(6000, 300, 1, 16));
    WindowUnderTest window;
    inspect(window, path(name));
    QVERIFY(window.dialogs.messages().isEmpty());
    auto* box = window.form->findChild<QScrollArea*>(QStringLiteral("ScrollBoxInfo"));
    QCOMPARE(panel(window).pictureBox->currentImage().width(), 6000);
    // The picture scrolls; the values do not need to.
    QVERIFY(box->horizontalScrollBar()->maximum() > 0);
    // The picture is wider than the viewport, so the box scrolls horizontally, but it stays at its
    // left edge.
    QCOMPARE(box->horizontalScrollBar()->value(), 0);

    const QWidget* viewport = box->viewport();
    const auto values = window.form->findChild<QWidget*>(block)->findChildren<QLabel*>();
    // At least twenty value labels, so the check below covers the whole block.
    QVERIFY(values.size() >= 20);
    // The first value outside the visible width or squeezed, once the layouts have taken the
    // new texts.
    const auto outside = [&] {
        for (const QLabel* value : values) {
            // Each label's rectangle is mapped into viewport coordinates. A label fails if it is
            // hidden, not wholly inside the viewport, or shorter than its size hint. The lambda
            // returns a description of the first such label.
            const QRect place(value->mapTo(viewport, QPoint(0, 0)), value->size());
            if (!value->isVisible() || !viewport->rect().contains(place)
                || place.height() < value->sizeHint().height())
                return QStringLiteral("%1 \"%2\" at %3, %4 of %5 wide")
                    .arg(value->objectName(), value->text())
                    .arg(place.x())
                    .arg(place.width())
                    .arg(viewport->width());
        }
        return QString();
    };
    // Retried while the layouts settle after the new texts. An empty string means every label
    // fits.
    QTRY_COMPARE(outside(), QString());
    const auto* second = window.form->findChild<QLabel*>(besides[0]);
    const auto* right = window.form->findChild<QLabel*>(besides[1]);
    // With two columns, the right column's first value sits on the second row's line. With one
    // column, it sits lower.
    QTRY_COMPARE(right->y() == second->y(), twoColumns);
    // The file name fits, so it is shown whole.
    const auto* nameLabel = window.form->findChild<QLabel*>(fileName);
    QTRY_VERIFY(nameLabel->width() >= nameLabel->fontMetrics().horizontalAdvance(path(name)));
}

void ImageInfoPanelTest::anUnreadableFileChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing GIF") << "missing.gif";
    QTest::newRow("GIF cut short") << "cut.gif";
    QTest::newRow("garbage JPEG") << "garbage.jpg";
    QTest::newRow("a PNG name over a GIF") << "gif-inside.png";
    QTest::newRow("garbage WebP") << "garbage.webp";
}

void ImageInfoPanelTest::anUnreadableFileChangesNothing()
{
    QFETCH(QString, name);
    // Every bad file is written for each row, although the row inspects only one. They are a
    // missing file, a GIF cut to half its bytes, five stray bytes named .jpg, GIF data under a PNG
    // name, and a RIFF start followed by nothing valid.
    writeGif(path("good.gif").toStdString(), GifFixture::animation(6, 5, 1, 4));
    auto cut = encodeGif(GifFixture::animation(6, 5, 1, 4));
    cut.resize(cut.size() / 2);
    writeFixtureBytes(path("cut.gif").toStdString(), cut);
    writeFixtureBytes(path("garbage.jpg").toStdString(), { 1, 2, 3, 4, 5 });
    writeGif(path("gif-inside.png").toStdString(), GifFixture::animation(6, 5, 1, 4));
    writeFixtureBytes(path("garbage.webp").toStdString(), { 'R', 'I', 'F', 'F', 1, 2, 3 });
    WindowUnderTest window;
    inspect(window, path("good.gif"));
    // Raising the Images tab lets the last check show that a failed inspect does not bring Image
    // Info forward.
    window.panel("dxDockPanelIMAGES")->raise();

    inspect(window, path(name));

    // Exactly one message, beginning with the path of the file that failed.
    QCOMPARE(window.dialogs.messages().size(), 1);
    QVERIFY2(window.dialogs.messages().first().startsWith(path(name)),
        qPrintable(window.dialogs.messages().first()));
    // The good GIF's file name, its block and its 6 x 5 picture all remain.
    QCOMPARE(label(window, "LabelFILENAME"), path("good.gif"));
    QVERIFY(panel(window).gifDetails->isVisible());
    QVERIFY(!panel(window).jpegDetails->isVisible());
    QCOMPARE(panel(window).pictureBox->currentImage().size(), QSize(6, 5));
    QCOMPARE(window.frontTabBeside("Images"), QStringLiteral("Images"));
}

void ImageInfoPanelTest::doubleClickInspectsByExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("key"); // Enter on the focused entry instead of the double-click
    QTest::newRow("A.Gif") << "A.Gif" << true << 0;
    QTest::newRow("B.jpg") << "B.jpg" << true << 0;
    QTest::newRow("c.jpeg") << "c.jpeg" << true << 0;
    QTest::newRow("d.JPE") << "d.JPE" << true << 0;
    QTest::newRow("e.jfif") << "e.jfif" << true << 0;
    QTest::newRow("notes.txt is ignored") << "notes.txt" << false << 0;
    QTest::newRow("A.Gif, Enter") << "A.Gif" << true << int(Qt::Key_Return);
    QTest::newRow("B.jpg, Enter of the keypad") << "B.jpg" << true << int(Qt::Key_Enter);
    QTest::newRow("notes.txt, Enter is ignored") << "notes.txt" << false << int(Qt::Key_Return);
}

void ImageInfoPanelTest::doubleClickInspectsByExtension()
{
    QFETCH(QString, name);
    QFETCH(bool, shown);
    QFETCH(int, key);
    writeGif(path("A.Gif").toStdString(), GifFixture::animation(6, 5, 1, 4));
    const auto jpeg = makeJpeg(jpegOf(8, 8));
    writeFixtureBytes(path("B.jpg").toStdString(), jpeg);
    // Every name except A.Gif holds the same JPEG bytes, so only the extension decides. The JPEG
    // extensions are inspected in any letter case; notes.txt is not.
    for (const char* other : { "c.jpeg", "d.JPE", "e.jfif", "notes.txt" })
        writeFixtureBytes(path(other).toStdString(), jpeg);
    WindowUnderTest window;
    window.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    // Added by the Add command, which takes any name, as its "All Files" filter lets it.
    window.dialogs.answerOpenFiles({ path(name) });
    window.command("AddImages1")->trigger();
    ImageListBox& list = *window.imageList();

    if (key == 0) {
        // Double-clicks the centre of the first entry, which is the only one in the list.
        doubleClickAt(list.viewport(), list.visualItemRect(list.item(0)).center());
    } else {
        list.setFocus();
        list.setCurrentRow(0);
        // Keypad Enter is sent with KeypadModifier, as a real keypad sends it. Return is sent
        // without a modifier.
        QTest::keyClick(
            &list, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    window.waitForPictures();

    // The Image Info dock shows only for a recognised extension. No message appears either way, so
    // notes.txt is passed over silently rather than failing.
    QCOMPARE(window.panel("dxDockPanelGIF_INFO")->isVisible(), shown);
    QVERIFY(window.dialogs.messages().isEmpty());
    // Rows other than A.Gif use the 8 x 8 JPEG, so its size and the JPEG file name label confirm
    // the file was read as a JPEG.
    if (shown && name != QLatin1String("A.Gif")) {
        QCOMPARE(panel(window).pictureBox->currentImage().size(), QSize(8, 8));
        QCOMPARE(label(window, "LabelJPGFILENAME"), path(name));
    }
}

// QTEST_MAIN creates a full application, which the windows and widgets need.
QTEST_MAIN(ImageInfoPanelTest)
#include "ImageInfoPanelTest.moc"
