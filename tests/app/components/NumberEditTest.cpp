/*
 * Qt Test cases for NumberEdit, an edit box with up and down arrows. A table drives the text
 * rules. Pasted text that is not a plain decimal number becomes "0". Text outside the range stays
 * shown while position() is clamped. Arrow clicks and arrow keys step within the bounds. changed
 * is raised with the edit box as sender only when the position really changes. Other cases cover
 * typing key by key, Return, the first setPosition, 16-bit range limits, layout and enabling.
 */
#include "app/components/NumberEdit.h"

#include "app/components/UpDownArrows.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace brindlecast::app;

namespace
{

// How the test changes the edit: by replacing its whole text as a paste does, by an arrow
// click, or by an arrow key in the box.
enum class Input { Paste, UpArrow, DownArrow, UpKey, DownKey };

} // namespace

class NumberEditTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void textRulesAndEvents_data();
    void textRulesAndEvents();
    void typedDigitsReportEachNumber();
    void limitedNumberShownWhenEditingEnds();
    void firstChangeToZeroRaisesNothing();
    void writingPositionOutOfRangeShowsTheLimit();
    void layoutFollowsTheSize();
    void cntEnabledGreysBoxAndArrows();
};

void NumberEditTest::cleanup()
{
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void NumberEditTest::textRulesAndEvents_data()
{
    // Columns: the range, the starting position, how the text is changed, the pasted text, the
    // text then shown, the resulting position, and the positions reported by each changed signal,
    // in order.
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("start");
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("reported");

    using L = QList<int>;
    // An empty paste shows "0". The position clamps to the minimum 1, which differs from 12, so 1
    // is reported once.
    QTest::newRow("empty in 1..100") << 1 << 100 << 12 << Input::Paste << ""
                                     << "0" << 1 << L { 1 };
    // Same paste, but the start is already at 1, so the clamped position does not change and
    // nothing is reported.
    QTest::newRow("empty at the lower bound") << 1 << 100 << 1 << Input::Paste << ""
                                              << "0" << 1 << L {};
    QTest::newRow("letters") << 0 << 1000 << 12 << Input::Paste << "abc"
                             << "0" << 0 << L { 0 };
    QTest::newRow("lone minus") << 0 << 1000 << 12 << Input::Paste << "-"
                                << "0" << 0 << L { 0 };
    // Leading zeros, blanks and a plus sign are all rejected, and the text falls back to "0".
    QTest::newRow("leading zero") << 0 << 1000 << 12 << Input::Paste << "012"
                                  << "0" << 0 << L { 0 };
    QTest::newRow("leading blank") << 0 << 1000 << 12 << Input::Paste << " 5"
                                   << "0" << 0 << L { 0 };
    QTest::newRow("trailing blank") << 0 << 1000 << 12 << Input::Paste << "5 "
                                    << "0" << 0 << L { 0 };
    QTest::newRow("plus sign") << 0 << 1000 << 12 << Input::Paste << "+5"
                               << "0" << 0 << L { 0 };
    // Digits past the 32-bit range are not parsed as a number and are treated like letters.
    QTest::newRow("past a 32-bit integer") << 0 << 1000 << 12 << Input::Paste << "99999999999"
                                           << "0" << 0 << L { 0 };
    QTest::newRow("same number") << 0 << 1000 << 12 << Input::Paste << "12"
                                 << "12" << 12 << L {};
    QTest::newRow("new number") << 0 << 1000 << 12 << Input::Paste << "250"
                                << "250" << 250 << L { 250 };
    // The typed "500" stays visible, but the position is clamped to 100, and 100 is what gets
    // reported.
    QTest::newRow("above the range") << 1 << 100 << 12 << Input::Paste << "500"
                                     << "500" << 100 << L { 100 };
    QTest::newRow("below the range") << 1 << 100 << 12 << Input::Paste << "-7"
                                     << "-7" << 1 << L { 1 };
    // 999 plus an increment of 1 reaches exactly the maximum 1000.
    QTest::newRow("999 stepped up in 0..1000") << 0 << 1000 << 999 << Input::UpArrow << ""
                                               << "1000" << 1000 << L { 1000 };
    // Stepping past a bound leaves the position where it is and raises nothing.
    QTest::newRow("stepped up at the top") << 0 << 1000 << 1000 << Input::UpArrow << ""
                                           << "1000" << 1000 << L {};
    QTest::newRow("stepped down at the bottom") << 1 << 100 << 1 << Input::DownArrow << ""
                                                << "1" << 1 << L {};
    QTest::newRow("arrow key up") << 1 << 100 << 12 << Input::UpKey << ""
                                  << "13" << 13 << L { 13 };
    QTest::newRow("arrow key down") << 1 << 100 << 12 << Input::DownKey << ""
                                    << "11" << 11 << L { 11 };
}

void NumberEditTest::textRulesAndEvents()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, start);
    QFETCH(Input, input);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, position);
    QFETCH(QList<int>, reported);

    NumberEdit edit;
    edit.setMinimum(min);
    edit.setMaximum(max);
    edit.setIncrement(1);
    edit.setPosition(start);
    QCOMPARE(edit.editBox->text(), QString::number(start));
    QList<int> positions;
    QList<QObject*> senders;
    // The handler reads position() while the signal is being delivered, so the table also checks
    // that the new position is set before changed is raised.
    connect(&edit, &NumberEdit::changed, this, [&](QObject* sender) {
        senders << sender;
        positions << edit.position();
    });

    switch (input) {
    case Input::Paste:
        // Selecting all and inserting replaces the whole text in one change, as a paste does.
        edit.editBox->selectAll();
        edit.editBox->insert(text);
        break;
    case Input::UpArrow:
        QTest::mouseClick(edit.arrows->upButton, Qt::LeftButton);
        break;
    case Input::DownArrow:
        QTest::mouseClick(edit.arrows->downButton, Qt::LeftButton);
        break;
    case Input::UpKey:
        QTest::keyClick(edit.editBox, Qt::Key_Up);
        break;
    case Input::DownKey:
        QTest::keyClick(edit.editBox, Qt::Key_Down);
        break;
    }

    QCOMPARE(edit.editBox->text(), shown);
    QCOMPARE(edit.position(), position);
    QCOMPARE(positions, reported);
    // Every signal must carry the edit box as its sender.
    QCOMPARE(senders, QList<QObject*>(reported.size(), edit.editBox));
    // After any input, lastReportedPosition() must match the current position, even when no signal
    // was raised.
    QCOMPARE(edit.lastReportedPosition(), position);
}

void NumberEditTest::typedDigitsReportEachNumber()
{
    NumberEdit edit;
    edit.setMaximum(1000);
    edit.setPosition(12);
    QSignalSpy changes(&edit, &NumberEdit::changed);
    edit.editBox->selectAll();
    QTest::keyClicks(edit.editBox, "12");
    // Typing 12 over a selected 12 passes 1 on the way, and comes back to 12.
    QCOMPARE(changes.size(), 2);
    QCOMPARE(edit.position(), 12);
    edit.editBox->selectAll();
    QTest::keyClicks(edit.editBox, "-5");
    // The lone minus sign becomes "0" at once, and "05" after it becomes "0" as well.
    QCOMPARE(edit.editBox->text(), "0");
    QCOMPARE(edit.position(), 0);
}

void NumberEditTest::limitedNumberShownWhenEditingEnds()
{
    NumberEdit edit;
    edit.setMinimum(1);
    edit.setMaximum(100);
    edit.setPosition(12);
    QSignalSpy changes(&edit, &NumberEdit::changed);
    edit.editBox->selectAll();
    // The keys give "5", "50" and then "500"; the last is clamped to a position of 100 while the
    // text stays as typed.
    QTest::keyClicks(edit.editBox, "500");
    QCOMPARE(edit.editBox->text(), "500");
    QCOMPARE(edit.position(), 100);
    const qsizetype raised = changes.size();
    // Return rewrites the text to the clamped "100". The position is already 100, so no new signal
    // is raised.
    QTest::keyClick(edit.editBox, Qt::Key_Return);
    QCOMPARE(edit.editBox->text(), "100");
    QCOMPARE(changes.size(), raised);
}

void NumberEditTest::firstChangeToZeroRaisesNothing()
{
    NumberEdit edit;
    QSignalSpy changes(&edit, &NumberEdit::changed);
    // Setting 0 on a new edit raises nothing, which shows it starts at 0; 5 is the first real
    // change.
    edit.setPosition(0);
    QCOMPARE(changes.size(), 0);
    edit.setPosition(5);
    QCOMPARE(changes.size(), 1);
    // Writing the number the box already shows raises nothing.
    edit.setPosition(5);
    QCOMPARE(changes.size(), 1);
}

void NumberEditTest::writingPositionOutOfRangeShowsTheLimit()
{
    NumberEdit edit;
    edit.setMinimum(1);
    edit.setMaximum(100);
    // A position past the maximum is shown and stored as the limit, 100.
    edit.setPosition(40000);
    QCOMPARE(edit.position(), 100);
    QCOMPARE(edit.editBox->text(), "100");
    // The range itself is held in 16 bits.
    edit.setMaximum(40000);
    QCOMPARE(edit.maximum(), 32767);
    edit.setMinimum(-40000);
    QCOMPARE(edit.minimum(), -32768);
}

void NumberEditTest::layoutFollowsTheSize()
{
    NumberEdit edit;
    // A new control is exactly as wide as its edit box plus the arrows' default width.
    QCOMPARE(edit.width(), edit.editBox->width() + UpDownArrows::kDefaultWidth);
    edit.show();
    // The arrows keep 16 pixels at the right and the box takes the rest: 121 − 16 = 105.
    edit.resize(121, 21);
    QCOMPARE(edit.editBox->geometry(), QRect(0, 0, 105, 21));
    QCOMPARE(edit.arrows->geometry(), QRect(105, 0, 16, 21));
    // The two arrow buttons together fill the full height, with no gap or overlap.
    QCOMPARE(edit.arrows->upButton->height() + edit.arrows->downButton->height(), 21);
}

void NumberEditTest::cntEnabledGreysBoxAndArrows()
{
    NumberEdit edit;
    edit.setPosition(7);
    edit.setControlEnabled(false);
    QVERIFY(!edit.isControlEnabled());
    QVERIFY(!edit.editBox->isEnabled());
    QVERIFY(!edit.arrows->upButton->isEnabled());
    QVERIFY(!edit.arrows->downButton->isEnabled());
    // Disabling greys the parts but leaves the position untouched.
    QCOMPARE(edit.position(), 7);
    edit.setControlEnabled(true);
    QVERIFY(edit.editBox->isEnabled());
    QVERIFY(edit.arrows->upButton->isEnabled());
}

QTEST_MAIN(NumberEditTest)
#include "NumberEditTest.moc"
