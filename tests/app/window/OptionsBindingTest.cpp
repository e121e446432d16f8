/*
 * Qt Test cases for how the option controls of the main window bind to the project. They cover
 * start values and ranges, the modified mark that appears on a change and goes away when the value
 * is restored, and which controls each action type enables. They also cover when exact timing is
 * offered, how the lossy and lossless picture boxes exclude each other, which colour the colour
 * dialog starts on, and how validation names and focuses the faulty control. Controls are found by
 * object name through `control` and driven through `typeInto`. Projects are loaded by writing them
 * with `writeProject` into `window.savedProjects` and opening them with `openProjectFile`.
 */
#include "WindowTestSupport.h"
#include "app/components/FilePathEdit.h"
#include "app/components/NumberEdit.h"
#include "app/window/ColourSwatch.h"
#include "app/window/ProjectOptionsPanel.h"
#include "project/ProjectOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace brindlecast;
using namespace brindlecast::app;
using namespace brindlecast::testsupport;

namespace
{

template <typename Control> Control* control(const MainWindow& form, const char* name)
{
    // A missing control stops the whole run with qFatal naming it, instead of crashing later on a
    // null pointer.
    auto* found = form.findChild<Control*>(QLatin1String(name));
    if (found == nullptr)
        qFatal("no control %s", name);
    return found;
}

// Types `text` into the control the way a user replaces its contents.
void typeInto(const MainWindow& form, const QString& name, const QString& text)
{
    // The kind of control is chosen by its name. For the combo box the text is an item index, so
    // "2" selects "SWF Image Library". A check box is ticked only by "1" and cleared by any other
    // text. Number edits and the output path take the text in their inner edit box, and every
    // other name is taken to be a QLineEdit.
    if (name == QLatin1String("ComboBoxACTION_TYPE"))
        control<QComboBox>(form, "ComboBoxACTION_TYPE")->setCurrentIndex(text.toInt());
    else if (name == QLatin1String("FilePathEditOutput"))
        control<FilePathEdit>(form, "FilePathEditOutput")->editBox->setText(text);
    else if (name.startsWith(QLatin1String("CheckBox")))
        form.findChild<QCheckBox*>(name)->setChecked(text == "1");
    else if (name.startsWith(QLatin1String("UpDownEdit")))
        form.findChild<NumberEdit*>(name)->editBox->setText(text);
    else
        form.findChild<QLineEdit*>(name)->setText(text);
}

} // namespace

class OptionsBindingTest : public QObject
{
    Q_OBJECT
private slots:
    void startValuesAndRanges();
    void aChangeAndItsUndo_data();
    void aChangeAndItsUndo();
    void enableTable_data();
    void enableTable();
    void exactTimingIsOfferedWithBrowserAnimation();
    void exactTimingIsOfferedForPicturesWithoutGifs();
    void lossyPictureOptionsFollowTheProject();
    void colourDialogOpensOnTheCurrentColour();
    void validationNamesTheControl_data();
    void validationNamesTheControl();
};

void OptionsBindingTest::startValuesAndRanges()
{
    WindowUnderTest window;
    const MainWindow& form = *window.form;
    auto* mode = control<QComboBox>(form, "ComboBoxACTION_TYPE");
    // The three modes are listed in a fixed order, and their index is what `typeInto` and the
    // enable table use as the action type.
    QCOMPARE(mode->count(), 3);
    QCOMPARE(mode->itemText(0), QStringLiteral("All Gifs in 1 SWF"));
    QCOMPARE(mode->itemText(1), QStringLiteral("1 SWF For each Gif"));
    QCOMPARE(mode->itemText(2), QStringLiteral("SWF Image Library"));
    QCOMPARE(mode->currentIndex(), 0);
    auto* rate = control<NumberEdit>(form, "UpDownEditFrameRate");
    // The number edits take their bounds from the shared range constants rather than from
    // literals, so the controls and the project agree.
    QCOMPARE(rate->minimum(), kFrameRateRange.min);
    QCOMPARE(rate->maximum(), kFrameRateRange.max);
    QCOMPARE(rate->position(), 12);
    auto* delay = control<NumberEdit>(form, "UpDownEditImageDelay");
    QCOMPARE(delay->minimum(), kImageDelayRange.min);
    QCOMPARE(delay->maximum(), kImageDelayRange.max);
    QCOMPARE(delay->position(), 1);
    auto* quality = control<NumberEdit>(form, "UpDownEditLossyQuality");
    QCOMPARE(quality->minimum(), kLossyQualityRange.min);
    QCOMPARE(quality->maximum(), kLossyQualityRange.max);
    QCOMPARE(quality->position(), kDefaultLossyQuality);
    // Lossless pictures start unticked, which is why the quality control starts enabled.
    QVERIFY(quality->isControlEnabled());
    QVERIFY(!control<QCheckBox>(form, "CheckBoxLosslessPictures")->isChecked());
    QCOMPARE(control<FilePathEdit>(form, "FilePathEditOutput")->editBox->text(),
        QStringLiteral("untitled.swf"));
    QCOMPARE(control<QLineEdit>(form, "EditTarget")->text(), QStringLiteral("_blank"));
    // No link the user did not ask for.
    QCOMPARE(control<QLineEdit>(form, "EditHttpLink")->text(), QString());
    auto* swatch = control<ColourSwatch>(form, "LabelBACKGROUND_COLOR");
    // The swatch shows its colour and no caption; its text is only blank padding.
    QCOMPARE(swatch->text(), QString(56, QLatin1Char(' ')));
    QCOMPARE(swatch->colour(), QColor(Qt::white));
    // The output's file dialog request must offer only SWF movies and add the suffix when none is
    // typed.
    const auto& request = control<FilePathEdit>(form, "FilePathEditOutput")->fileDialog;
    QCOMPARE(request.defaultSuffix, QStringLiteral("swf"));
    QCOMPARE(request.filters, QStringList { "Flash Movie Files (*.swf)" });
}

void OptionsBindingTest::aChangeAndItsUndo_data()
{
    // Each row names a control, a value that differs from the start value, and the start value
    // itself.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("original");
    QTest::newRow("frame rate") << "UpDownEditFrameRate"
                                << "13"
                                << "12";
    QTest::newRow("image delay") << "UpDownEditImageDelay"
                                 << "0"
                                 << "1";
    QTest::newRow("output") << "FilePathEditOutput"
                            << "movie.swf"
                            << "untitled.swf";
    QTest::newRow("link") << "EditHttpLink"
                          << "http://www.example.com/"
                          << "";
    QTest::newRow("target") << "EditTarget"
                            << "_self"
                            << "_blank";
    QTest::newRow("action type") << "ComboBoxACTION_TYPE"
                                 << "2"
                                 << "0";
    QTest::newRow("GIF animation as in a browser") << "CheckBoxBrowserAnimation"
                                                   << "1"
                                                   << "0";
    QTest::newRow("exact timing") << "CheckBoxExactTiming"
                                  << "1"
                                  << "0";
    QTest::newRow("stop at the last frame") << "CheckBoxStopAtEnd"
                                            << "1"
                                            << "0";
    QTest::newRow("lossy picture quality") << "UpDownEditLossyQuality"
                                           << "75"
                                           << "90";
    QTest::newRow("lossless pictures") << "CheckBoxLosslessPictures"
                                       << "1"
                                       << "0";
    QTest::newRow("every picture lossy") << "CheckBoxLossyPictures"
                                         << "1"
                                         << "0";
}

void OptionsBindingTest::aChangeAndItsUndo()
{
    QFETCH(QString, name);
    QFETCH(QString, changed);
    QFETCH(QString, original);
    WindowUnderTest window;
    const MainWindow& form = *window.form;
    const QString caption = form.windowTitle();

    // A change marks the window title with " * ", enables Save and clears `untouched`.
    typeInto(form, name, changed);
    QCOMPARE(form.windowTitle(), caption + " * ");
    QVERIFY(window.command("SaveProject1")->isEnabled());
    QVERIFY(!window.project().untouched);
    // Putting the start value back removes the mark and disables Save again, so the modified state
    // follows the values and not the number of edits. New stays enabled in either state.
    typeInto(form, name, original);
    QCOMPARE(form.windowTitle(), caption);
    QVERIFY(!window.command("SaveProject1")->isEnabled());
    QVERIFY(window.command("New1")->isEnabled());
}

void OptionsBindingTest::enableTable_data()
{
    QTest::addColumn<int>("actionType");
    QTest::addColumn<bool>("output");
    QTest::addColumn<bool>("frameOptions");
    QTest::addColumn<bool>("colour");
    QTest::addColumn<bool>("browserAnimation");
    QTest::newRow("All Gifs in 1 SWF") << 0 << true << true << true << true;
    // A mode that makes one movie per GIF has no single output or frame settings to set, and the
    // library mode has no timeline to animate.
    QTest::newRow("1 SWF For each Gif") << 1 << false << false << false << true;
    QTest::newRow("SWF Image Library") << 2 << true << false << false << false;
    // A number no mode has changes nothing: the states of mode 1 before it stay.
    QTest::newRow("no such mode") << 7 << false << false << false << true;
}

void OptionsBindingTest::enableTable()
{
    QFETCH(int, actionType);
    QFETCH(bool, output);
    QFETCH(bool, frameOptions);
    QFETCH(bool, colour);
    QFETCH(bool, browserAnimation);
    WindowUnderTest window;
    MainWindow& form = *window.form;
    // A number no mode has reaches the options panel only from a record.
    typeInto(form, QStringLiteral("ComboBoxACTION_TYPE"), QStringLiteral("1"));
    // Only indexes 0 to 2 exist in the combo box. Any other number is handed straight to the
    // options panel, as a loaded record would do.
    if (actionType < 3)
        typeInto(form, QStringLiteral("ComboBoxACTION_TYPE"), QString::number(actionType));
    else
        form.findChild<ProjectOptionsPanel*>()->applyActionType(actionType);

    auto* path = control<FilePathEdit>(form, "FilePathEditOutput");
    QCOMPARE(path->editBox->isEnabled(), output);
    QCOMPARE(path->browseButton->isEnabled(), output);
    for (const char* name : { "UpDownEditFrameRate", "UpDownEditImageDelay" })
        QCOMPARE(control<NumberEdit>(form, name)->editBox->isEnabled(), frameOptions);
    for (const char* name : { "EditHttpLink", "EditTarget" })
        QCOMPARE(control<QLineEdit>(form, name)->isEnabled(), frameOptions);
    QCOMPARE(control<QCheckBox>(form, "CheckBoxBrowserAnimation")->isEnabled(), browserAnimation);
    // The modes with a timeline to stop are those that time animations.
    QCOMPARE(control<QCheckBox>(form, "CheckBoxStopAtEnd")->isEnabled(), browserAnimation);

    // An answer is queued only when the swatch should open a dialog. On a disabled swatch the
    // double-click must open nothing, which the call count of 0 shows.
    if (colour)
        window.dialogs.answerColour(QColor(Qt::red));
    QTest::mouseDClick(control<ColourSwatch>(form, "LabelBACKGROUND_COLOR"), Qt::LeftButton);
    QVERIFY(window.dialogs.allAnswersUsed());
    QCOMPARE(window.dialogs.calls().size(), colour ? 1 : 0);

    // Where the output can be named, "..." names a new movie with a save dialog.
    if (!output)
        return;
    // Earlier calls are cleared so that the save dialog is call 0.
    window.dialogs.clear();
    window.dialogs.answerSaveFile(QStringLiteral("/movies/a new show.swf"));
    QTest::mouseClick(path->browseButton, Qt::LeftButton);
    QVERIFY(window.dialogs.allAnswersUsed());
    QCOMPARE(window.dialogs.calls().size(), 1);
    QCOMPARE(window.dialogs.calls()[0].kind, ScriptedDialogs::Kind::SaveFile);
    // Naming a new movie must ask before overwriting and must add "swf" when the name has no
    // suffix.
    QVERIFY(window.dialogs.calls()[0].request.confirmOverwrite);
    QCOMPARE(window.dialogs.calls()[0].request.defaultSuffix, QStringLiteral("swf"));
    // The chosen path goes straight into the project's output name.
    QCOMPARE(window.project().outputName, "/movies/a new show.swf");
}

// The box and its caption follow browser animation and the mode; a box turned off keeps its
// tick, and what the project holds is what the box shows.
void OptionsBindingTest::exactTimingIsOfferedWithBrowserAnimation()
{
    WindowUnderTest window;
    MainWindow& form = *window.form;
    auto* exact = control<QCheckBox>(form, "CheckBoxExactTiming");
    auto* caption = control<QWidget>(form, "ExactTimingRow");
    // isEnabledTo is used because the form is never shown, and isEnabled would also depend on
    // visibility.
    QVERIFY(!exact->isEnabledTo(&form));

    typeInto(form, QStringLiteral("CheckBoxBrowserAnimation"), QStringLiteral("1"));
    QVERIFY(exact->isEnabledTo(&form));
    // Clicking the label in the caption row ticks the box, and the tick reaches the project at
    // once.
    QTest::mouseClick(caption->findChild<QLabel*>(), Qt::LeftButton);
    QVERIFY(exact->isChecked());
    QVERIFY(window.project().exactTiming);

    const struct {
        int actionType;
        bool browserAnimation;
        bool offered;
    } states[] = { { 2, true, false }, { 1, true, true }, { 0, false, false }, { 0, true, true } };
    for (const auto& state : states) {
        typeInto(form, QStringLiteral("ComboBoxACTION_TYPE"), QString::number(state.actionType));
        typeInto(form, QStringLiteral("CheckBoxBrowserAnimation"),
            state.browserAnimation ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(exact->isEnabledTo(&form), state.offered);
        // Disabling the box keeps its tick, so the choice comes back when the box is offered
        // again.
        QVERIFY(exact->isChecked());
    }

    Project loaded;
    loaded.browserAnimation = true;
    loaded.exactTiming = false;
    writeProject(window.savedProjects.filePath(QStringLiteral("loaded.imx")), loaded);
    // A loaded project with `exactTiming` false clears the tick that the clicks above set.
    QVERIFY(
        window.form->openProjectFile(window.savedProjects.filePath(QStringLiteral("loaded.imx")))
            .ok());
    QVERIFY(!exact->isChecked());
}

// Without browser animation the box is offered for a list of PNG and WebP pictures, which are
// always composed as a browser shows them, and not once a GIF joins them (as "-r auto" on the
// command line).
void OptionsBindingTest::exactTimingIsOfferedForPicturesWithoutGifs()
{
    WindowUnderTest window;
    MainWindow& form = *window.form;
    auto* exact = control<QCheckBox>(form, "CheckBoxExactTiming");
    const QString file = window.savedProjects.filePath(QStringLiteral("pictures.imx"));
    const struct {
        std::vector<std::string> images;
        bool browserAnimation;
        int actionType;
        bool offered;
    } cases[] = {
        { { "/p/spin.png", "/p/photo.jpg" }, false, 0, true },
        { { "/p/clip.WEBP" }, false, 1, true },
        { { "/p/clip.webp" }, false, 2, false },
        { { "/p/spin.png", "/p/anim.gif" }, false, 0, false },
        { { "/p/spin.png", "/p/anim.gif" }, true, 0, true },
        { { "/p/photo.jpg" }, false, 0, false },
    };
    // Every case is written over the same file and reopened, so each check sees only that case's
    // project.
    for (const auto& c : cases) {
        Project loaded;
        loaded.images = c.images;
        loaded.browserAnimation = c.browserAnimation;
        loaded.actionType = c.actionType;
        writeProject(file, loaded);
        QVERIFY(form.openProjectFile(file).ok());
        QCOMPARE(exact->isEnabledTo(&form), c.offered);
    }

    // As the list changes: the photo alone, then a picture, then a GIF beside them.
    form.addPictures({ QStringLiteral("/p/spin.apng") });
    QVERIFY(exact->isEnabledTo(&form));
    form.addPictures({ QStringLiteral("/p/anim.gif") });
    QVERIFY(!exact->isEnabledTo(&form));
    typeInto(form, QStringLiteral("CheckBoxBrowserAnimation"), QStringLiteral("1"));
    QVERIFY(exact->isEnabledTo(&form));
}

void OptionsBindingTest::lossyPictureOptionsFollowTheProject()
{
    WindowUnderTest window;
    MainWindow& form = *window.form;
    auto* quality = control<NumberEdit>(form, "UpDownEditLossyQuality");
    auto* lossless = control<QCheckBox>(form, "CheckBoxLosslessPictures");
    Project loaded;
    // The loaded quality is kept even though lossless pictures make it unused.
    loaded.lossyQuality = 60;
    loaded.losslessPictures = true;
    const QString file = window.savedProjects.filePath(QStringLiteral("lossless.imx"));
    writeProject(file, loaded);

    QVERIFY(form.openProjectFile(file).ok());
    QCOMPARE(quality->position(), 60);
    QVERIFY(lossless->isChecked());
    // Lossless pictures have no quality to choose.
    QVERIFY(!quality->isControlEnabled());

    // Clearing lossless enables the quality again, and a typed quality reaches the project
    // straight away.
    typeInto(form, QStringLiteral("CheckBoxLosslessPictures"), QStringLiteral("0"));
    QVERIFY(quality->isControlEnabled());
    typeInto(form, QStringLiteral("UpDownEditLossyQuality"), QStringLiteral("35"));
    QCOMPARE(window.project().lossyQuality, 35);
    QVERIFY(!window.project().losslessPictures);

    // Every picture lossy and lossy pictures lossless ask for opposite things: one clears the
    // other, and the quality applies to the lossy one.
    auto* lossy = control<QCheckBox>(form, "CheckBoxLossyPictures");
    typeInto(form, QStringLiteral("CheckBoxLossyPictures"), QStringLiteral("1"));
    QVERIFY(window.project().lossyPictures);
    // Ticking lossless clears the lossy box both on screen and in the project. Ticking lossy then
    // clears lossless and enables the quality again.
    typeInto(form, QStringLiteral("CheckBoxLosslessPictures"), QStringLiteral("1"));
    QVERIFY(!lossy->isChecked());
    QVERIFY(!window.project().lossyPictures);
    typeInto(form, QStringLiteral("CheckBoxLossyPictures"), QStringLiteral("1"));
    QVERIFY(!lossless->isChecked());
    QVERIFY(quality->isControlEnabled());
}

void OptionsBindingTest::colourDialogOpensOnTheCurrentColour()
{
    WindowUnderTest window;
    MainWindow& form = *window.form;
    auto* swatch = control<ColourSwatch>(form, "LabelBACKGROUND_COLOR");
    const QString caption = form.windowTitle();

    // The dialog is told to start on the current colour, white. The chosen red 0x10, green 0x20,
    // blue 0x30 is stored as 0x302010, with red in the low byte.
    window.dialogs.answerColour(QColor(0x10, 0x20, 0x30));
    QTest::mouseDClick(swatch, Qt::LeftButton);
    QCOMPARE(window.dialogs.calls().last().text, QStringLiteral("#ffffff"));
    QCOMPARE(window.project().backgroundColor, 0x302010);
    // The swatch's padding text is unchanged by a new colour, which is painted rather than
    // written.
    QCOMPARE(swatch->text(), QString(56, QLatin1Char(' ')));
    QCOMPARE(form.windowTitle(), caption + " * ");

    // Cancelled, the dialog changes nothing; opened again, it starts on the colour chosen.
    window.dialogs.answerColour(std::nullopt);
    QTest::mouseDClick(swatch, Qt::LeftButton);
    QCOMPARE(window.dialogs.calls().last().text, QStringLiteral("#102030"));
    QCOMPARE(window.project().backgroundColor, 0x302010);

    // A new project is white again, and so is the dialog.
    window.refreshCommands();
    // The project is modified at this point, so New asks whether to save. Answering No discards
    // the change.
    window.dialogs.answerYesNoCancel(SaveAnswer::No);
    window.command("New1")->trigger();
    QCOMPARE(swatch->colour(), QColor(Qt::white));
    window.dialogs.answerColour(std::nullopt);
    QTest::mouseDClick(swatch, Qt::LeftButton);
    QCOMPARE(window.dialogs.calls().last().text, QStringLiteral("#ffffff"));
    // After New, the stored colour is white again and the window title loses its mark.
    QCOMPARE(window.project().backgroundColor, 0xFFFFFF);
    QCOMPARE(form.windowTitle(), caption);
}

void OptionsBindingTest::validationNamesTheControl_data()
{
    QTest::addColumn<int>("actionType");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("delay");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");
    // A default-constructed QString is the link a new project starts with.
    const QString defaultLink;
    QTest::newRow("no output") << 0 << ""
                               << "1" << defaultLink << "Please specify an Output name"
                               << "FilePathEditOutput";
    QTest::newRow("no delay") << 0 << "out.swf"
                              << "0" << defaultLink << "Please specify an Image Delay"
                              << "UpDownEditImageDelay";
    // The movie's link action holds 65535 bytes of link and target.
    QTest::newRow("link too long")
        << 0 << "out.swf"
        << "1" << QString(65535, QLatin1Char('h')) << "Please specify a shorter Link and Target"
        << "EditHttpLink";
}

void OptionsBindingTest::validationNamesTheControl()
{
    QFETCH(int, actionType);
    QFETCH(QString, output);
    QFETCH(QString, delay);
    QFETCH(QString, link);
    QFETCH(QString, message);
    QFETCH(QString, focused);
    WindowUnderTest window;
    MainWindow& form = *window.form;
    // The window must be shown and active for the focus check at the end to mean anything.
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // An image entry is added so that the list of images is not empty.
    window.addImageEntry(QStringLiteral("/pictures/a.gif"));
    typeInto(form, QStringLiteral("ComboBoxACTION_TYPE"), QString::number(actionType));
    typeInto(form, QStringLiteral("FilePathEditOutput"), output);
    typeInto(form, QStringLiteral("UpDownEditImageDelay"), delay);
    typeInto(form, QStringLiteral("EditHttpLink"), link);

    window.command("StartConversion1")->trigger();
    // A failed validation starts no conversion and shows exactly one message, under the program's
    // caption.
    QVERIFY(!form.isConverting());
    QCOMPARE(window.dialogs.messages(), QStringList { message });
    QCOMPARE(window.dialogs.calls().last().caption, QStringLiteral("Brindlecast v1.0"));
    // The expected focus is the inner edit box for the output path and number edits, and the line
    // edit itself for the link.
    QWidget* expected = focused == QLatin1String("FilePathEditOutput")
        ? control<FilePathEdit>(form, "FilePathEditOutput")->editBox
        : focused == QLatin1String("EditHttpLink")
        ? static_cast<QWidget*>(control<QLineEdit>(form, "EditHttpLink"))
        : form.findChild<NumberEdit*>(focused)->editBox;
    // Focus can move only after events are processed, so the comparison retries.
    QTRY_COMPARE(QApplication::focusWidget(), expected);
}

// QTEST_MAIN supplies main and runs every private slot. The .moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(OptionsBindingTest)
#include "OptionsBindingTest.moc"
