/*
 * A Qt Test suite that checks how the main window stores its settings at the end of a run and
 * restores them at the next start. The settings covered are the tip-on-start choice, the dock
 * panels and toolbar, the window size, resets, a file written by an earlier version, and a change
 * of screen scale. Most tests run one window, end it through its close handling, and then build a
 * fresh MainWindow from the same stored settings to compare what it shows. Helpers in the
 * anonymous namespace find docks by object name, collect the sizes of shown panels, compare them
 * within a few pixels, and drag separators with synthetic mouse events. The scale test starts this
 * same executable again as a child process, running storeTheLayoutOfAFreshStart at the other
 * scale, and then reads back the layout the child stored.
 */
#include "WindowTestSupport.h"
#include "app/components/TipOfTheDay.h"
#include "app/components/TipsOnStartup.h"
#include "app/window/SettingsFile.h"
#include "app/window/WindowLayout.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

using namespace brindlecast::app;
using namespace brindlecast::testsupport;

namespace
{

// Looks up a dock by its object name. findChild gives null when no child has that name, and
// callers use the result directly, so every name passed here must exist on the window.
QDockWidget* panel(const MainWindow& form, const char* name)
{
    return form.findChild<QDockWidget*>(QLatin1String(name));
}

// Object names of the actions that the first-start test expects to be checked, one for each panel
// that starts shown.
const char* const kWindowItems[] = { "Preview1", "Images1", "ProjectOptions1", "OutputLogs1" };
// The four docks that panelSizes measures, in this order. The information and SWF panels are not
// listed; tests only check that those two are hidden.
const char* const kDockedPanels[]
    = { "dxDockPanelPREVIEW", "dxDockPanelOPTIONS", "dxDockPanelIMAGES", "dxDockPanelOutput" };

// The sizes of the panels that are shown; a closed one has none.
QList<QSize> panelSizes(const MainWindow& form)
{
    QList<QSize> sizes;
    for (const char* name : kDockedPanels) {
        const QDockWidget* dock = panel(form, name);
        // A hidden dock contributes QSize(), which is -1 × -1. Two closed panels therefore compare
        // alike, while a closed panel against a shown one differs by its whole size.
        sizes << (dock->isVisible() ? dock->size() : QSize());
    }
    return sizes;
}

bool sizesAlike(const QList<QSize>& one, const QList<QSize>& other)
{
    // Indexes other with the positions of one, so other must have at least as many entries. An
    // empty one compares alike with anything.
    for (qsizetype i = 0; i < one.size(); ++i) {
        const QSize difference = one[i] - other[i];
        // The tolerance is 4 pixels on each axis. For example, 200 × 300 against 204 × 297 is
        // alike, but 200 against 205 wide is not.
        if (qAbs(difference.width()) > 4 || qAbs(difference.height()) > 4)
            return false;
    }
    return true;
}

QString sizesText(const QList<QSize>& sizes)
{
    QStringList texts;
    // A hidden panel prints as "-1 × -1", so a failure message shows which panels were closed.
    for (const QSize size : sizes)
        texts << QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
    return texts.join(QLatin1String(", "));
}

// Drags the separator that runs along `edge` of `dock` by `by`, as the user does with the mouse.
void dragSeparator(MainWindow& form, QDockWidget* dock, Qt::Edge edge, QPoint by)
{
    const QRect place = dock->geometry();
    // For the top edge, the grab point is two pixels above the dock's top, at its horizontal
    // centre. Any other edge is treated as the right edge, grabbed three pixels past right() at
    // the vertical middle. Dock geometry is in main-window coordinates, which is why the events go
    // to the form.
    const QPoint from = edge == Qt::TopEdge ? QPoint(place.center().x(), place.top() - 2)
                                            : QPoint(place.right() + 3, place.center().y());
    // Each event carries the local point and its global mapping, and is delivered synchronously to
    // the main window, which owns the dock separators.
    const auto send = [&form](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent event(type, at, form.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&form, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    // The move happens in two steps, halfway and then the full distance, before the release.
    send(QEvent::MouseMove, from + by / 2, Qt::LeftButton);
    send(QEvent::MouseMove, from + by, Qt::LeftButton);
    QTest::qWait(20);
    // The release passes no held buttons, because the left button is no longer down once it is
    // released.
    send(QEvent::MouseButtonRelease, from + by, Qt::NoButton);
}

// The window's size and its panels' sizes once the first show has settled them.
QList<QSize> sizesAtStart(MainWindow& form)
{
    form.show();
    // An empty list means the window was never exposed; storeTheLayoutOfAFreshStart checks for
    // this.
    if (!QTest::qWaitForWindowExposed(&form))
        return {};
    QTest::qWait(100);
    // Holds five entries: the window size first, then the four panel sizes in kDockedPanels order.
    return QList<QSize> { form.size() } + panelSizes(form);
}

// Closes a window without changes through its close handling and destroys it.
void closeAndDestroy(WindowUnderTest& window)
{
    // The spy must exist before close() so that the single endRequested is counted. A failed
    // QCOMPARE here returns from this helper only; the calling test has already been marked
    // failed.
    QSignalSpy ended(window.form.get(), &MainWindow::endRequested);
    window.form->close();
    QCOMPARE(ended.count(), 1);
    window.form.reset();
}

} // namespace

// QTest runs the private slots in declaration order and feeds each slot the rows of the _data slot
// of the same name.
class SettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void firstStartShowsTheDesignLayout();
    void tipPreference_data();
    void tipPreference();
    void theTipWindowsCheckBoxIsStoredAtClose();
    void closeStoresTheLayoutAndTheNextStartRestoresIt();
    void theLayoutStaysAsSavedOverStartsAndCloses();
    void everyEndKeepsTheWindowSizeAndLayout_data();
    void everyEndKeepsTheWindowSizeAndLayout();
    void panelsKeepTheirSizesThroughShrinkingAndGrowing_data();
    void panelsKeepTheirSizesThroughShrinkingAndGrowing();
    void everyOptionFitsTheWidthOfASmallWindow();
    void windowItemsFollowThePanelsBothWays();
    void resets_data();
    void resets();
    void aResetWaitsForTheSaveQuestion();
    void settingsSavedByAnEarlierVersionAreRestored();
    void aLayoutStoredAtAnotherScaleStartsAsTheDesignLayout();
    void storeTheLayoutOfAFreshStart();
};

void SettingsTest::firstStartShowsTheDesignLayout()
{
    WindowUnderTest window;
    MainWindow& form = *window.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(window.layout()->showsTipOnStartup());
    // 823 wide, unless the screen is narrower (the offscreen one is 800 wide).
    QCOMPARE(form.width(), qMin(823, form.screen()->availableGeometry().width()));
    for (const char* item : kWindowItems)
        QVERIFY2(window.command(item)->isChecked(), item);

    QCOMPARE(form.dockWidgetArea(panel(form, "dxDockPanelPREVIEW")), Qt::LeftDockWidgetArea);
    QCOMPARE(form.dockWidgetArea(panel(form, "dxDockPanelOPTIONS")), Qt::LeftDockWidgetArea);
    QVERIFY(panel(form, "dxDockPanelPREVIEW")->y() < panel(form, "dxDockPanelOPTIONS")->y());
    QCOMPARE(form.dockWidgetArea(panel(form, "dxDockPanelIMAGES")), Qt::RightDockWidgetArea);
    // The images panel shares a tab group with two other docks; which two is not checked here.
    QCOMPARE(form.tabifiedDockWidgets(panel(form, "dxDockPanelIMAGES")).size(), 2);
    QVERIFY(panel(form, "dxDockPanelGIF_INFO")->isHidden());
    QVERIFY(panel(form, "dxDockPanelSWFOutput")->isHidden());
    QDockWidget* logs = panel(form, "dxDockPanelOutput");
    QCOMPARE(form.dockWidgetArea(logs), Qt::BottomDockWidgetArea);
    QCOMPARE(logs->allowedAreas(), Qt::BottomDockWidgetArea);
    QCOMPARE(logs->windowTitle(), QStringLiteral("Output Logs"));
    // 200 wide, give or take the panel's frame.
    QTRY_VERIFY(qAbs(panel(form, "dxDockPanelPREVIEW")->width() - 200) <= 6);
    form.resize(200, 500);
    // Asking for 200 pixels gives 300, so the window will not go narrower than 300.
    QCOMPARE(form.width(), 300);
}

void SettingsTest::tipPreference_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("shown");
    QTest::newRow("never stored") << QVariant() << true;
    QTest::newRow("1") << QVariant(1) << true;
    QTest::newRow("0") << QVariant(0) << false;
    // A value that does not convert to an integer is treated like a missing key, so the tip shows.
    QTest::newRow("not an integer counts as absent") << QVariant("yes") << true;
}

void SettingsTest::tipPreference()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, shown);
    clearSettings();
    // The value is written before the window is built, because the window reads it at
    // construction; the check below runs without showing the window.
    if (stored.isValid())
        QSettings("VAQSoftware", "Brindlecast").setValue("Settings/tipoftheday", stored);
    ScriptedDialogs dialogs;
    MainWindow form(dialogs);
    QCOMPARE(form.findChild<WindowLayout*>()->showsTipOnStartup(), shown);
}

void SettingsTest::theTipWindowsCheckBoxIsStoredAtClose()
{
    WindowUnderTest window;
    QVERIFY(window.layout()->showsTipOnStartup());
    auto* tip = window.form->findChild<TipsOnStartup*>();
    QVERIFY(tip != nullptr);
    tip->setShowTipOnStartup(true);
    // Setting true and then false mirrors the check box; the layout follows at once, before any
    // close.
    tip->setShowTipOnStartup(false); // as the tip window's check box does
    QVERIFY(!window.layout()->showsTipOnStartup());
    closeAndDestroy(window);
    // The stored value reads back as the text "0", not an integer.
    QCOMPARE(storedSetting("Settings/tipoftheday"), QVariant("0"));
}

void SettingsTest::closeStoresTheLayoutAndTheNextStartRestoresIt()
{
    {
        WindowUnderTest window;
        window.form->show();
        window.command("Preview1")->trigger();
        QVERIFY(panel(*window.form, "dxDockPanelPREVIEW")->isHidden());
        // Adding the existing main toolbar again moves it to the left area, so the close has a
        // non-default toolbar place to store.
        window.form->addToolBar(
            Qt::LeftToolBarArea, window.form->findChild<QToolBar*>(QStringLiteral("ToolBarMain")));
        // As the tip window's check box does.
        auto* tip = window.form->findChild<TipsOnStartup*>();
        tip->setShowTipOnStartup(true);
        tip->setShowTipOnStartup(false);
        closeAndDestroy(window);
    }
    // One close wrote all three keys: the tip choice, the panels and the menus.
    QCOMPARE(storedSetting("Settings/tipoftheday").toInt(), 0);
    QVERIFY(storedSetting("Settings/Panels").isValid());
    QVERIFY(storedSetting("Settings/Menus").isValid());

    ScriptedDialogs dialogs;
    MainWindow form(dialogs);
    form.show();
    // The second window reads the same settings: Preview stays hidden with its action unchecked,
    // Images stays checked, and the toolbar stays left.
    QVERIFY(panel(form, "dxDockPanelPREVIEW")->isHidden());
    QVERIFY(!form.findChild<QAction*>("Preview1")->isChecked());
    QVERIFY(form.findChild<QAction*>("Images1")->isChecked());
    QCOMPARE(form.toolBarArea(form.findChild<QToolBar*>(QStringLiteral("ToolBarMain"))),
        Qt::LeftToolBarArea);
}

// Every start shows the panels where the last close left them: nothing grows or shrinks from one
// start to the next (the left column used to double at every start).
void SettingsTest::theLayoutStaysAsSavedOverStartsAndCloses()
{
    clearSettings();
    const char* const panels[]
        = { "dxDockPanelPREVIEW", "dxDockPanelOPTIONS", "dxDockPanelIMAGES", "dxDockPanelOutput" };
    QList<QList<QRect>> placesByStart;
    QList<QByteArray> savedByStart;
    // Three starts in a row, each closed through its close handling, with its panel geometries and
    // the stored panel bytes recorded.
    for (int start = 0; start < 3; ++start) {
        ScriptedDialogs dialogs;
        auto form = std::make_unique<MainWindow>(dialogs);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Only the first start waits for the 200-pixel design width; the later starts must restore
        // it from the stored layout.
        if (start == 0)
            QTRY_VERIFY(qAbs(panel(*form, "dxDockPanelPREVIEW")->width() - 200) <= 6);
        QTest::qWait(50);
        QList<QRect> places;
        for (const char* name : panels)
            places << panel(*form, name)->geometry();
        placesByStart << places;
        QVERIFY(panel(*form, "dxDockPanelGIF_INFO")->isHidden());
        QVERIFY(panel(*form, "dxDockPanelSWFOutput")->isHidden());
        // Shown when the window closes, the information panel still waits for its next use.
        if (start == 0)
            panel(*form, "dxDockPanelGIF_INFO")->show();
        QSignalSpy ended(form.get(), &MainWindow::endRequested);
        form->close();
        QCOMPARE(ended.count(), 1);
        form.reset();
        savedByStart << storedSetting("Settings/Panels").toByteArray();
    }
    // Geometries of the second and third starts must match the first exactly, with no tolerance.
    QCOMPARE(placesByStart[1], placesByStart[0]);
    QCOMPARE(placesByStart[2], placesByStart[0]);
    // The first save is left out of the comparison, since it was taken with the information panel
    // shown. The second and third saves must be identical bytes.
    QCOMPARE(savedByStart[2], savedByStart[1]);
}

void SettingsTest::everyEndKeepsTheWindowSizeAndLayout_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("close button") << "close";
    QTest::newRow("File > Exit") << "Exit1";
}

// The window comes back at the size the user left it, with its panels, however it ended.
void SettingsTest::everyEndKeepsTheWindowSizeAndLayout()
{
    QFETCH(QString, end);
    clearSettings();
    // 640 × 430 must differ from the start size, as checked below, so restoring it proves the size
    // was stored.
    const QSize userSize(640, 430);
    {
        WindowUnderTest window;
        window.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
        QVERIFY(window.form->size() != userSize);
        window.form->resize(userSize);
        QTRY_COMPARE(window.form->size(), userSize);
        window.command("Preview1")->trigger();
        QSignalSpy ended(window.form.get(), &MainWindow::endRequested);
        if (end == QLatin1String("close")) {
            window.form->close();
            QCOMPARE(ended.count(), 1);
        } else {
            // With nothing to save, File > Exit asks no question and ends the window once, just as
            // the close button does.
            window.command("Exit1")->trigger();
            QCOMPARE(ended.count(), 1);
            QCOMPARE(window.dialogs.calls().size(), 0);
        }
        window.form.reset();
    }
    QVERIFY(storedSetting("Settings/Panels").isValid());

    ScriptedDialogs dialogs;
    MainWindow form(dialogs);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The next start restores the exact size, not a size within tolerance, along with the closed
    // Preview panel.
    QCOMPARE(form.size(), userSize);
    QVERIFY(panel(form, "dxDockPanelPREVIEW")->isHidden());
}

void SettingsTest::panelsKeepTheirSizesThroughShrinkingAndGrowing_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("the design layout") << "design";
    QTest::newRow("the log made taller by its separator") << "taller log";
    QTest::newRow("the left column made wider by its separator") << "wider column";
    QTest::newRow("the Preview panel closed") << "no preview";
}

// Made small and large again, the window gives every panel back the room it had, and that is
// what the next start restores (the log used to grow from about 70 to 250 pixels).
void SettingsTest::panelsKeepTheirSizesThroughShrinkingAndGrowing()
{
    QFETCH(QString, before);
    clearSettings();
    // 820 × 640 is the large size; the window shrinks to 700 × 500 and returns to it.
    const QSize large(820, 640);
    QList<QSize> sizesBefore;
    {
        WindowUnderTest window;
        MainWindow& form = *window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_VERIFY(qAbs(panel(form, "dxDockPanelPREVIEW")->width() - 200) <= 6);
        form.resize(large);
        QTRY_COMPARE(form.size(), large);
        QTest::qWait(50);
        if (before == QLatin1String("taller log")) {
            QDockWidget* logs = panel(form, "dxDockPanelOutput");
            const int height = logs->height();
            // Dragging the log's top separator up 80 pixels must add more than 40 to its height,
            // which leaves room for separator limits.
            dragSeparator(form, logs, Qt::TopEdge, QPoint(0, -80));
            QTRY_VERIFY(logs->height() > height + 40);
        } else if (before == QLatin1String("wider column")) {
            QDockWidget* preview = panel(form, "dxDockPanelPREVIEW");
            const int width = preview->width();
            // Dragging the Preview panel's right separator 90 pixels to the right widens the left
            // column by more than 40.
            dragSeparator(form, preview, Qt::RightEdge, QPoint(90, 0));
            QTRY_VERIFY(preview->width() > width + 40);
        } else if (before == QLatin1String("no preview")) {
            window.command("Preview1")->trigger();
        }
        QTest::qWait(50);
        // The sizes are taken after the change, so each row compares against its own starting
        // layout. In the "no preview" row the Preview entry is -1 × -1 both times.
        sizesBefore = panelSizes(form);

        form.resize(700, 500);
        QTRY_COMPARE(form.size(), QSize(700, 500));
        QTest::qWait(50);
        form.resize(large);
        QTRY_COMPARE(form.size(), large);
        // Shrinking and growing back must give every panel its earlier size within 4 pixels; the
        // message prints both lists.
        QTRY_VERIFY2(sizesAlike(panelSizes(form), sizesBefore),
            qPrintable(
                sizesText(sizesBefore) + QLatin1String(" became ") + sizesText(panelSizes(form))));
        closeAndDestroy(window);
    }

    ScriptedDialogs dialogs;
    MainWindow form(dialogs);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The stored window size comes back exactly, and the panels come back within 4 pixels of the
    // sizes before the shrink.
    QCOMPARE(form.size(), large);
    QTest::qWait(50);
    QVERIFY2(sizesAlike(panelSizes(form), sizesBefore),
        qPrintable(sizesText(sizesBefore) + QLatin1String(" came back as ")
            + sizesText(panelSizes(form))));
}

// At 700 × 500 the options scroll up and down, and no control or caption is cut, nor once the
// window is large again.
void SettingsTest::everyOptionFitsTheWidthOfASmallWindow()
{
    WindowUnderTest window;
    MainWindow& form = *window.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(qAbs(panel(form, "dxDockPanelPREVIEW")->width() - 200) <= 6);
    // The second size checked is the size the window started at, after the design layout settled.
    const QSize large = form.size();
    auto* box = form.findChild<QScrollArea*>(QStringLiteral("ScrollBoxOptions"));
    const QWidget* viewport = box->viewport();
    const QWidget* options = box->widget();

    for (const QSize size : { QSize(700, 500), large }) {
        form.resize(size);
        QTRY_COMPARE(form.size(), size);
        QTest::qWait(50);
        QVERIFY(box->isVisible());
        QVERIFY(!box->horizontalScrollBar()->isVisible());
        // The options are taller than their viewport even at the large size.
        QVERIFY(options->height() > viewport->height()); // it does scroll
        QStringList cut;
        for (const QWidget* control : options->findChildren<QWidget*>()) {
            // Controls that take no focus, such as labels, are skipped here; captions get their
            // own check below.
            if (!control->isVisibleTo(options) || control->focusPolicy() == Qt::NoFocus)
                continue;
            const QRect place(control->mapTo(viewport, QPoint(0, 0)), control->size());
            // A control counts as cut when it starts left of the viewport or ends at or past its
            // width. For example, at viewport width 180, a control at x 10 that is 175 wide ends
            // at 184 and is listed.
            if (place.left() < 0 || place.right() >= viewport->width())
                cut << QStringLiteral("%1 %2: %3 to %4 of %5")
                           .arg(control->metaObject()->className(), control->objectName())
                           .arg(place.left())
                           .arg(place.right())
                           .arg(viewport->width());
        }
        // Each caption has the height its lines need at its width.
        for (const QLabel* caption : options->findChildren<QLabel*>()) {
            if (!caption->isVisibleTo(options) || caption->text().isEmpty())
                continue;
            // Wrapping labels report heightForWidth at their current width. Other labels use their
            // minimum size hint height.
            const int needed = caption->hasHeightForWidth()
                ? caption->heightForWidth(caption->width())
                : caption->minimumSizeHint().height();
            if (caption->height() < needed)
                cut << QStringLiteral("\"%1\": %2 of %3 pixels high")
                           .arg(caption->text())
                           .arg(caption->height())
                           .arg(needed);
        }
        QVERIFY2(cut.isEmpty(),
            qPrintable(QStringLiteral("at %1 × %2:\n").arg(size.width()).arg(size.height())
                + cut.join(QLatin1Char('\n'))));
    }
}

void SettingsTest::windowItemsFollowThePanelsBothWays()
{
    WindowUnderTest window;
    window.form->show();
    QDockWidget* logs = panel(*window.form, "dxDockPanelOutput");
    // Closing the panel directly must uncheck its action. Triggering the action must check it
    // again and show the panel.
    logs->close(); // the panel's close button
    QVERIFY(!window.command("OutputLogs1")->isChecked());
    window.command("OutputLogs1")->trigger();
    QVERIFY(window.command("OutputLogs1")->isChecked());
    QVERIFY(logs->isVisible());
    window.command("Images1")->trigger();
    // Triggering a checked action hides its panel.
    QVERIFY(panel(*window.form, "dxDockPanelIMAGES")->isHidden());
}

void SettingsTest::resets_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("tipKept");
    QTest::addColumn<bool>("panelsKept");
    QTest::addColumn<bool>("menusKept");
    const QString restart
        = QStringLiteral(" ? \r\n(The Program must Be Restarted after this operation");
    // Each reset removes only its own keys: the panel reset removes Panels, the menu reset removes
    // Menus, and the full reset removes all three including the tip key.
    QTest::newRow("panel layout") << "ResetPanelLayout1"
                                  << "Do you really want to reset the panel layout" + restart + ".)"
                                  << true << false << true;
    QTest::newRow("menu layout") << "ResetMenuLayout1"
                                 << "Do you really want to reset the menu layout" + restart + "."
                                 << true << true << false;
    QTest::newRow("all items") << "ResetAllItems1"
                               << "Do you really want to reset the program" + restart + "." << false
                               << false << false;
}

void SettingsTest::resets()
{
    QFETCH(QString, command);
    QFETCH(QString, question);
    QFETCH(bool, tipKept);
    QFETCH(bool, panelsKept);
    QFETCH(bool, menusKept);
    {
        // An earlier window is closed first so that every key is stored before the reset runs.
        WindowUnderTest earlier;
        closeAndDestroy(earlier);
    }
    const QVariant earlierPanels = storedSetting("Settings/Panels");

    ScriptedDialogs dialogs;
    auto form = std::make_unique<MainWindow>(dialogs);
    QSignalSpy ended(form.get(), &MainWindow::endRequested);
    // A refused confirmation leaves the window running.
    dialogs.answerConfirm(false);
    form->findChild<QAction*>(command)->trigger();
    QCOMPARE(ended.count(), 0);

    dialogs.answerConfirm(true);
    form->findChild<QAction*>(command)->trigger();
    // The question text is checked on the last dialog call, the confirmed one.
    QCOMPARE(dialogs.calls().last().text, question);
    QCOMPARE(ended.count(), 1);
    form.reset();

    QCOMPARE(storedSetting("Settings/tipoftheday").isValid(), tipKept);
    QCOMPARE(storedSetting("Settings/Panels").isValid(), panelsKept);
    if (panelsKept)
        QCOMPARE(storedSetting("Settings/Panels"), earlierPanels);
    QCOMPARE(storedSetting("Settings/Menus").isValid(), menusKept);
}

void SettingsTest::aResetWaitsForTheSaveQuestion()
{
    // This window is built before the earlier one is closed, so the earlier close's settings are
    // the ones the reset acts on.
    WindowUnderTest window;
    {
        WindowUnderTest earlier;
        closeAndDestroy(earlier);
    }
    MainWindow& form = *window.form;
    QSignalSpy ended(&form, &MainWindow::endRequested);
    // The added image leaves unsaved work, so the reset must first pass the save question.
    window.addImageEntry(QStringLiteral("/pictures/a.gif"));
    window.dialogs.answerConfirm(true);
    window.dialogs.answerYesNoCancel(SaveAnswer::Cancel);
    window.command("ResetPanelLayout1")->trigger();
    // Cancelling the save question stops the reset, and the panel layout stays stored.
    QCOMPARE(ended.count(), 0);
    QVERIFY(storedSetting("Settings/Panels").isValid());

    window.dialogs.answerYesNoCancel(SaveAnswer::No);
    // Answering No at this close ends the window. The confirmed reset takes effect now: the panel
    // key is removed instead of stored, and the tip key stays.
    form.close();
    QCOMPARE(ended.count(), 1);
    QVERIFY(!storedSetting("Settings/Panels").isValid());
    QVERIFY(storedSetting("Settings/tipoftheday").isValid());
}

// The file holds the Preview panel closed, the options docked on the right under the images, the
// toolbar on the left, no tip at start, two recent projects and the folders last used.
void SettingsTest::settingsSavedByAnEarlierVersionAreRestored()
{
    clearSettings();
    QDir().mkpath(QFileInfo(SettingsFilePath()).path());
    // QFile::copy does not overwrite an existing file, so the old one is removed first.
    QFile::remove(SettingsFilePath());
    QVERIFY(QFile::copy(QStringLiteral(SAVED_SETTINGS_FILE), SettingsFilePath()));
    // The copy keeps the source's permissions; owner read and write let the window rewrite the
    // file.
    QFile::setPermissions(SettingsFilePath(), QFile::ReadOwner | QFile::WriteOwner);

    ScriptedDialogs dialogs;
    MainWindow form(dialogs);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!form.findChild<WindowLayout*>()->showsTipOnStartup());
    QVERIFY(panel(form, "dxDockPanelPREVIEW")->isHidden());
    QVERIFY(!form.findChild<QAction*>("Preview1")->isChecked());
    QCOMPARE(form.dockWidgetArea(panel(form, "dxDockPanelOPTIONS")), Qt::RightDockWidgetArea);
    QVERIFY(panel(form, "dxDockPanelOPTIONS")->isVisible());
    QCOMPARE(form.dockWidgetArea(panel(form, "dxDockPanelIMAGES")), Qt::RightDockWidgetArea);
    QVERIFY(panel(form, "dxDockPanelIMAGES")->isVisible());
    QCOMPARE(form.dockWidgetArea(panel(form, "dxDockPanelOutput")), Qt::BottomDockWidgetArea);
    QVERIFY(panel(form, "dxDockPanelGIF_INFO")->isHidden());
    QVERIFY(panel(form, "dxDockPanelSWFOutput")->isHidden());
    QCOMPARE(form.toolBarArea(form.findChild<QToolBar*>(QStringLiteral("ToolBarMain"))),
        Qt::LeftToolBarArea);
    QVERIFY(form.findChild<QToolBar*>(QStringLiteral("ToolBarMain"))->isVisible());

    auto* recent = form.findChild<QMenu*>(QStringLiteral("MenuOpenRecent"));
    QVERIFY(recent->isEnabled());
    QStringList listed;
    for (const QAction* item : recent->actions())
        listed << item->data().toString();
    QCOMPARE(listed, (QStringList { "/projects/second.imx", "/projects/first.imx" }));

    // Empty answers cancel both open dialogs. Only the folder each dialog was opened in is
    // checked: the project folder and then the image folder from the file.
    dialogs.answerOpenFiles({});
    form.findChild<QAction*>("LoadProject1")->trigger();
    dialogs.answerOpenFiles({});
    form.findChild<QAction*>("AddImages1")->trigger();
    QCOMPARE(dialogs.calls().size(), 2);
    QCOMPARE(dialogs.calls()[0].request.directory, QStringLiteral("/projects"));
    QCOMPARE(dialogs.calls()[1].request.directory, QStringLiteral("/pictures/holiday"));
}

// A layout stored at one scale, restored at another: the window and its panels take the sizes a
// first start has at this scale, instead of pixel sizes meant for the other (a start at 2x left
// the next start at 1x with a cramped window, the log at 60 % of its height). The other start
// is a process of this test at the other scale; CTest runs this test at 1x and at 2x.
void SettingsTest::aLayoutStoredAtAnotherScaleStartsAsTheDesignLayout()
{
    clearSettings();
    QList<QSize> design;
    {
        ScriptedDialogs dialogs;
        MainWindow form(dialogs);
        // The design sizes are measured at this process's own scale, starting from cleared
        // settings.
        design = sizesAtStart(form);
    }
    clearSettings();
    const qreal scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child gets the other scale: a run at 2x starts the child at 1x, and any run at 1x starts
    // it at 2x.
    environment.insert("QT_SCALE_FACTOR", scale > 1 ? "1" : "2");
    environment.insert("BRINDLECAST_STORE_LAYOUT", "1");
    other.setProcessEnvironment(environment);
    // Passing the slot name runs only that test in the child, which writes the layout into the
    // settings this process then reads.
    other.start(QCoreApplication::applicationFilePath(), { "storeTheLayoutOfAFreshStart" });
    QVERIFY(other.waitForFinished(60000));
    // QTest's exit code counts failures, so 0 means the child's checks passed and its layout was
    // stored.
    QCOMPARE(other.exitCode(), 0);
    QVERIFY(storedSetting("Settings/Panels").isValid());

    ScriptedDialogs dialogs;
    MainWindow form(dialogs);
    const QList<QSize> restored = sizesAtStart(form);
    // The restored window and panel sizes must match this scale's first start within 4 pixels.
    QVERIFY2(sizesAlike(restored, design),
        qPrintable(sizesText(restored) + QStringLiteral(" instead of ") + sizesText(design)));
}

// The other start of the test above, at its own scale.
void SettingsTest::storeTheLayoutOfAFreshStart()
{
    if (qEnvironmentVariableIsEmpty("BRINDLECAST_STORE_LAYOUT"))
        QSKIP("the other start of aLayoutStoredAtAnotherScaleStartsAsTheDesignLayout");
    ScriptedDialogs dialogs;
    MainWindow form(dialogs);
    // A non-empty result means the window was exposed and settled before its layout is stored.
    QVERIFY(!sizesAtStart(form).isEmpty());
    QSignalSpy ended(&form, &MainWindow::endRequested);
    form.close();
    QCOMPARE(ended.count(), 1);
}

// QTEST_MAIN creates the QApplication and runs the slots. The .moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
