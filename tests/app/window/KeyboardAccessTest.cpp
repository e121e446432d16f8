/*
 * Qt Test cases for keyboard use of the main window. They check that menu access letters are
 * present and unique, that Tab reaches the background colour swatch and that keys open its colour
 * dialog, and that every focusable control has an accessible name. They also check that each tab
 * stop looks different when focused and that the list context menus open from the keyboard. Each
 * test builds its own WindowUnderTest. Dialog answers are queued on `window.dialogs` before the
 * key or click that opens the dialog, and are checked afterwards.
 */
#include "WindowTestSupport.h"
#include "app/components/FilePathEdit.h"
#include "app/window/ColourSwatch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace brindlecast::app;
using namespace brindlecast::testsupport;

namespace
{

// The access letter of a caption ("Save &As" gives 'a'); a null character when it has none.
QChar accessLetter(const QString& caption)
{
    // The loop stops one short of the end because a trailing '&' has no letter after it. "&&" is
    // an escaped ampersand, so both characters are skipped. For "Fish && &Chips" the pair is
    // passed over and 'c' is returned.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        // The letter is lower-cased so that "&Save" and "&settings" count as a clash.
        if (caption[i + 1] != QLatin1Char('&'))
            return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

// What is wrong with the letters of `actions`: one missing, or one taken twice.
QString letterProblems(const QString& where, const QList<QAction*>& actions)
{
    // Every problem in the group is gathered into one text, so a failure lists them all rather
    // than only the first.
    QString problems;
    QSet<QChar> taken;
    for (const QAction* action : actions) {
        // Separators and hidden actions cannot be picked by letter, so they take no part in the
        // check.
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QChar letter = accessLetter(action->text());
        if (letter.isNull())
            problems
                += where + QStringLiteral(": \"%1\" has no access letter\n").arg(action->text());
        else if (taken.contains(letter))
            problems
                += where + QStringLiteral(": \"%1\" repeats '%2'\n").arg(action->text(), letter);
        // Inserting a letter that is already present changes nothing in the set, so duplicates
        // need no separate branch.
        taken.insert(letter);
    }
    return problems;
}

} // namespace

class KeyboardAccessTest : public QObject
{
    Q_OBJECT
private slots:
    void menusHaveAccessLettersWithoutClashes();
    void theBackgroundColourIsReachedByTabAndChangedByKeys_data();
    void theBackgroundColourIsReachedByTabAndChangedByKeys();
    void focusableControlsAreNamedAfterTheirCaptions();
    void everyTabStopShowsItsFocus();
    void contextMenusOpenFromTheKeyboard_data();
    void contextMenusOpenFromTheKeyboard();
};

void KeyboardAccessTest::menusHaveAccessLettersWithoutClashes()
{
    WindowUnderTest window;
    // The menu bar titles form one group. Each menu's items form another group, named after its
    // title, because letters only have to differ within one menu.
    QString problems
        = letterProblems(QStringLiteral("menu bar"), window.form->menuBar()->actions());
    for (const QAction* title : window.form->menuBar()->actions())
        problems += letterProblems(title->text(), title->menu()->actions());
    // The two context menus are looked up by object name and checked in the same way.
    for (const char* name : { "PopupMenuLOG", "PopupMenuImageList" }) {
        auto* contextMenu = window.form->findChild<QMenu*>(QLatin1String(name));
        QVERIFY(contextMenu != nullptr);
        problems += letterProblems(QLatin1String(name), contextMenu->actions());
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
    // Hints show the caption as it reads.
    QCOMPARE(window.command("SaveAs1")->toolTip(), QStringLiteral("Save As"));
}

void KeyboardAccessTest::theBackgroundColourIsReachedByTabAndChangedByKeys_data()
{
    // Each key is a separate run with a new window.
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Enter of the keypad") << int(Qt::Key_Enter);
}

void KeyboardAccessTest::theBackgroundColourIsReachedByTabAndChangedByKeys()
{
    QFETCH(int, key);
    WindowUnderTest window;
    // Focus and Tab only move inside a window that is shown and active, so the test waits for
    // activation first.
    window.form->show();
    QApplication::setActiveWindow(window.form.get());
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    auto* output = window.form->findChild<FilePathEdit*>(QStringLiteral("FilePathEditOutput"));
    auto* swatch = window.form->findChild<ColourSwatch*>(QStringLiteral("LabelBACKGROUND_COLOR"));
    // Starting on the output's browse button means one Tab must land on the swatch, which pins the
    // swatch right after that button in the tab order.
    output->browseButton->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(output->browseButton->hasFocus());

    // The key goes to whatever holds focus, as a real Tab press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(swatch->hasFocus());
    // The answer is queued before the key, so the dialog opened by the key receives red.
    window.dialogs.answerColour(QColor(Qt::red));
    QTest::keyClick(swatch, Qt::Key(key));

    // An unused answer would mean the key never opened the dialog.
    QVERIFY(window.dialogs.allAnswersUsed());
    QCOMPARE(swatch->colour(), QColor(Qt::red));
    QVERIFY(window.isModified());
    // Other keys do not open the dialog.
    QTest::keyClick(swatch, Qt::Key_A);
    // After 'A' the call count is still the single call made by the first key.
    QCOMPARE(window.dialogs.calls().size(), 1);
}

void KeyboardAccessTest::focusableControlsAreNamedAfterTheirCaptions()
{
    WindowUnderTest window;
    window.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    QStringList unnamed;
    // findChildren searches recursively, so controls inside docks and panels are checked as well.
    for (const QWidget* control : window.form->findChildren<QWidget*>()) {
        // The panels' tab bars are Qt's own, read out by their tabs.
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(window.form.get())
            || control->inherits("QTabBar"))
            continue;
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        // A button counts as named by its own text unless that text is blank or only "...", which
        // a screen reader cannot use.
        const bool named = !control->accessibleName().isEmpty()
            || (button != nullptr && !button->text().trimmed().isEmpty()
                && button->text() != QLatin1String("..."));
        if (!named)
            unnamed << QString::fromLatin1(control->metaObject()->className()) + QLatin1Char(' ')
                    + control->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    // The lambda looks up a widget by object name and reads the name it presents to assistive
    // technology.
    const auto named = [&](const char* name) {
        return window.form->findChild<QWidget*>(QLatin1String(name))->accessibleName();
    };
    QCOMPARE(named("LabelBACKGROUND_COLOR"), QStringLiteral("Background Color"));
    QCOMPARE(named("ComboBoxACTION_TYPE"), QStringLiteral("Action Type"));
    auto* output = window.form->findChild<FilePathEdit*>(QStringLiteral("FilePathEditOutput"));
    // Both halves of the output path editor carry their own names, and the browse button's name is
    // derived from the field's name.
    QCOMPARE(output->editBox->accessibleName(), QStringLiteral("Output"));
    QCOMPARE(output->browseButton->accessibleName(), QStringLiteral("Output: browse"));
}

void KeyboardAccessTest::everyTabStopShowsItsFocus()
{
    // Empty lists too: a new project's.
    WindowUnderTest window;
    window.form->show();
    QApplication::setActiveWindow(window.form.get());
    QVERIFY(QTest::qWaitForWindowActive(window.form.get()));
    // Each stop looks different once Tab has brought the focus to it.
    QStringList unmarked;
    // The walk starts at the widget that has focus once the window is active, and it ends when Tab
    // cycles back to it.
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first != nullptr);
    QWidget* stop = first;
    int stops = 0;
    do {
        // The key is clicked on the current stop; focus then moves to the next widget in the
        // chain.
        QTest::keyClick(stop, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        // If Tab leaves focus in place, or focus is lost, the chain is broken and the walk cannot
        // continue.
        QVERIFY(next != nullptr && next != stop);
        stop = next;
        const QImage focused = stop->grab().toImage();
        // The stop is grabbed with focus and then without it. Identical images mean nothing shows
        // that it has focus.
        stop->clearFocus();
        const QImage unfocused = stop->grab().toImage();
        // Focus is put back so that the next Tab starts from this stop and not from wherever
        // clearFocus left it.
        stop->setFocus(Qt::TabFocusReason);
        if (focused == unfocused)
            unmarked << QString::fromLatin1(stop->metaObject()->className()) + QLatin1Char(' ')
                    + stop->objectName() + QLatin1Char(' ') + stop->accessibleName();
        ++stops;
    } while (stop != first && stops < 100);
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));
}

void KeyboardAccessTest::contextMenusOpenFromTheKeyboard_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("key"); // Qt::Key_F10 is pressed with Shift
    // Two lists, each with its menu and two keys, give four rows, such as "ListBoxImageList, Menu
    // key".
    for (const auto& [list, menu] : { std::pair { "ListBoxImageList", "PopupMenuImageList" },
             std::pair { "ListBoxLogs", "PopupMenuLOG" } }) {
        QTest::addRow("%s, Menu key", list) << list << menu << int(Qt::Key_Menu);
        QTest::addRow("%s, Shift+F10", list) << list << menu << int(Qt::Key_F10);
    }
}

void KeyboardAccessTest::contextMenusOpenFromTheKeyboard()
{
    QFETCH(QString, list);
    QFETCH(QString, menu);
    QFETCH(int, key);
    WindowUnderTest window;
    // An image entry is added so that the lists are not empty when the menu is asked for.
    window.addImageEntry(QStringLiteral("/nowhere/a.gif"));
    auto* listBox = window.form->findChild<QWidget*>(list);
    auto* contextMenu = window.form->findChild<QMenu*>(menu);

    window.openContextMenuByKey(listBox, Qt::Key(key));

    // The menu may appear only after events are processed, so the check retries.
    QTRY_VERIFY(contextMenu->isVisible());
    // It comes up over the list, where the keyboard is.
    QVERIFY(QRect(listBox->mapToGlobal(QPoint(0, 0)), listBox->size())
                .contains(contextMenu->geometry().topLeft()));
    // The menu is hidden so that it does not stay open after the case ends.
    contextMenu->hide();
}

QTEST_MAIN(KeyboardAccessTest)
#include "KeyboardAccessTest.moc"
