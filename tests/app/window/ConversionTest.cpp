/*
 * Runs full conversions through a MainWindow wrapped by WindowUnderTest and checks what the user
 * sees: log lines, the output file, the progress dialog, the status text and which commands are
 * enabled. Each test writes GIF fixtures into a fresh temporary folder and saves a project naming
 * them as p.imx. It opens that project with a fixed clock, triggers StartConversion1 and waits on
 * conversionFinished. Cancelling goes through the ProgressDialog's Cancel button, with confirm
 * answers queued on window.dialogs. Closing goes through destroying the window during a run.
 */
#include "GifFixture.h"
#include "JpegFixture.h"
#include "WindowTestSupport.h"
#include "app/components/FilePathEdit.h"
#include "app/components/ProgressDialog.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <clocale>

using namespace brindlecast;
using namespace brindlecast::app;
using namespace brindlecast::testsupport;
using brindlecast::fixtures::GifFixture;

namespace
{

// Reads the ListBoxLogs texts in row order. The list is found by object name and must exist.
QStringList logLines(const MainWindow& form)
{
    QStringList lines;
    const auto* log = form.findChild<QListWidget*>(QStringLiteral("ListBoxLogs"));
    for (int row = 0; row < log->count(); ++row)
        lines << log->item(row)->text();
    return lines;
}

} // namespace

class ConversionTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so each one starts with an empty folder.
    // Replacing the pointer deletes the previous folder.
    void init();
    void theReportNamesTheCompletedOutputAndTheProjectKeepsItsOwn_data();
    void theReportNamesTheCompletedOutputAndTheProjectKeepsItsOwn();
    void theWindowKeepsRepaintingDuringALongRun();
    void commandsWaitWhileARunGoes();
    void cancelBeforeTheSecondOfThreeImages();
    void theRunWaitsWhileTheCancelQuestionIsOpen();
    void aWindowClosedDuringARunCancelsIt();
    void hideShowsNoProgressAndKeepsTheStatus_data();
    void hideShowsNoProgressAndKeepsTheStatus();

private:
    QString path(const QString& name) const { return folder->filePath(name); }
    // Opens a project of `images` (written into the folder) in a fresh window.
    void openProject(WindowUnderTest& window, const Project& project);
    // Three small GIFs written into the folder, converted into "movie.swf" there.
    Project threeGifsToMovie() const;

    std::unique_ptr<QTemporaryDir> folder;
};

Project ConversionTest::threeGifsToMovie() const
{
    Project project;
    for (const char* name : { "a.gif", "b.gif", "c.gif" }) {
        brindlecast::fixtures::writeGif(
            path(name).toStdString(), GifFixture::animation(8, 6, 2, 4));
        project.images.push_back(path(name).toStdString());
    }
    // Three images give three progress steps, which the cancel tests count and turn into
    // percentages.
    project.outputName = path("movie.swf").toStdString();
    return project;
}

void ConversionTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

void ConversionTest::openProject(WindowUnderTest& window, const Project& project)
{
    writeProject(path("p.imx"), project);
    // A fixed clock keeps the date stamp in the log lines predictable.
    window.form->setClock([] { return QDateTime(QDate(2001, 9, 9), QTime(1, 46, 40)); });
    QVERIFY(window.form->openProjectFile(path("p.imx")).ok());
}

void ConversionTest::theReportNamesTheCompletedOutputAndTheProjectKeepsItsOwn_data()
{
    QTest::addColumn<bool>("relative");
    QTest::newRow("a full name without extension") << false;
    // Beside the project file, and still so when the project's folder moves.
    QTest::newRow("a bare name") << true;
}

void ConversionTest::theReportNamesTheCompletedOutputAndTheProjectKeepsItsOwn()
{
    QFETCH(bool, relative);
    brindlecast::fixtures::writeGif(path("a.gif").toStdString(), GifFixture::animation(8, 6, 2, 4));
    Project project;
    project.fileName = path("p.imx").toStdString();
    project.images = { path("a.gif").toStdString(), path("missing.gif").toStdString() };
    // A bare name is resolved beside the project file, not against the current folder, so both
    // rows write movie.swf into the temporary folder.
    project.outputName = relative ? std::string("movie") : path("movie").toStdString();
    WindowUnderTest window;
    MainWindow& form = *window.form;
    openProject(window, project);
    QSignalSpy finished(&form, &MainWindow::conversionFinished);
    // setlocale's returned text may be overwritten by the next call, so it is copied before
    // LC_TIME is switched to C for the stamp. It is restored after the run.
    const std::string userTimeLocale = std::setlocale(LC_TIME, nullptr);
    std::setlocale(LC_TIME, "C");

    window.command("StartConversion1")->trigger();
    // On a timeout, the dialog messages shown so far are printed to explain why the run never
    // finished.
    QVERIFY2(finished.wait(), qPrintable(window.dialogs.messages().join("|")));
    std::setlocale(LC_TIME, userTimeLocale.c_str());
    // The text brindlecast-cli stamps in the same locale (its tests: "09/09/01" in C).
    const QString date = QStringLiteral("09/09/01");
    // The missing picture is logged with its error and the run goes on, so the output is still
    // written and reported as created with errors. ".swf" is appended to the name given without an
    // extension.
    QCOMPARE(logLines(form),
        (QStringList { date + " - ERROR:500 File Not Found." + path("missing.gif"),
            date + " - " + path("movie.swf") + " has been created with errors." }));
    QVERIFY(QFile::exists(path("movie.swf")));
    // A run changes neither the project nor its Output box.
    QCOMPARE(window.project().outputName, project.outputName);
    QCOMPARE(form.findChild<FilePathEdit*>(QStringLiteral("FilePathEditOutput"))->filePath(),
        QString::fromStdString(project.outputName));
    QCOMPARE(form.windowTitle(), "Brindlecast v1.0 By VAQSoftware - " + path("p.imx"));
    // Save stays disabled because the run leaves the project unmodified, just as the title keeps
    // naming the project file.
    QVERIFY(!window.command("SaveProject1")->isEnabled());
    QVERIFY(window.command("ClearLog1")->isEnabled());
    QVERIFY(window.command("StartConversion1")->isEnabled());
}

void ConversionTest::theWindowKeepsRepaintingDuringALongRun()
{
    // Large enough that the run spans many periods of the 1 ms timer below.
    GifFixture long_ = GifFixture::animation(160, 120, 300, 256);
    brindlecast::fixtures::writeGif(path("long.gif").toStdString(), long_);
    Project project;
    project.images = { path("long.gif").toStdString() };
    project.outputName = path("long.swf").toStdString();
    WindowUnderTest window;
    MainWindow& form = *window.form;
    openProject(window, project);
    QSignalSpy finished(&form, &MainWindow::conversionFinished);

    int ticksDuringTheRun = 0;
    QTimer ticker;
    // Counts timeouts only while isConverting is true. A positive count proves the event loop
    // keeps turning during the run, so the conversion does not hold the GUI thread.
    connect(&ticker, &QTimer::timeout, this, [&] {
        if (form.isConverting())
            ++ticksDuringTheRun;
    });
    ticker.start(1);
    window.command("StartConversion1")->trigger();
    // Checked straight after the trigger, this shows the start returns while the run still goes.
    QVERIFY(form.isConverting());
    QVERIFY(finished.wait(60000));
    QVERIFY2(ticksDuringTheRun > 0, "no timer fired while the conversion ran");
    QVERIFY(QFile::exists(path("long.swf")));
}

void ConversionTest::commandsWaitWhileARunGoes()
{
    brindlecast::fixtures::writeGif(
        path("long.gif").toStdString(), GifFixture::animation(160, 120, 100, 256));
    Project project;
    project.images = { path("long.gif").toStdString() };
    project.outputName = path("long.swf").toStdString();
    WindowUnderTest window;
    MainWindow& form = *window.form;
    openProject(window, project);
    // Adding an entry marks the project modified, so New and Save would otherwise be enabled.
    // refreshCommands updates the command states before the run starts.
    window.addImageEntry(path("long.gif")); // modified, so New and Save have reasons to run
    window.refreshCommands();
    QSignalSpy finished(&form, &MainWindow::conversionFinished);
    QSignalSpy ended(&form, &MainWindow::endRequested);

    window.command("StartConversion1")->trigger();
    for (const char* command :
        { "StartConversion1", "ToolButtonStart", "New1", "LoadProject1", "Exit1" })
        QVERIFY2(!window.command(command)->isEnabled(), command);
    // The unattended course starts runs without the command: a second start is refused too.
    form.startConversion();
    // The direct start bypasses the disabled command. finished.count() being 1 below shows it
    // started no second run. The close must not end the program, so endRequested stays silent. The
    // start and the close together show exactly one message.
    form.close();
    QCOMPARE(ended.count(), 0);
    QCOMPARE(window.dialogs.messages().size(), 1);
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.count(), 1);
    for (const char* command : { "StartConversion1", "New1", "LoadProject1", "Exit1" })
        QVERIFY2(window.command(command)->isEnabled(), command);
}

void ConversionTest::cancelBeforeTheSecondOfThreeImages()
{
    const Project project = threeGifsToMovie();
    WindowUnderTest window;
    MainWindow& form = *window.form;
    openProject(window, project);
    form.createProgressDialog();
    auto* progress = form.findChild<ProgressDialog*>();
    QVERIFY(progress != nullptr);
    auto* status = form.findChild<QLabel*>(QStringLiteral("StatusText"));
    QSignalSpy finished(&form, &MainWindow::conversionFinished);

    // The user confirms Cancel while the first image's step is shown.
    QStringList shown;
    // Queues a Yes for the question the Cancel button asks.
    window.dialogs.answerConfirm(true);
    // The connection is kept so this handler can be removed before the second run, which it would
    // otherwise cancel too.
    auto cancelling = connect(&form, &MainWindow::progressStep, this, [&](int position) {
        shown << progress->percentLabel->text() + " / " + status->text();
        // The click comes inside the first step's signal, so that step is recorded and no later
        // one.
        if (position == 0)
            progress->cancelButton->click();
    });
    window.command("StartConversion1")->trigger();
    QVERIFY(finished.wait());
    disconnect(cancelling);
    // Only the first image's step is shown, at 0 %, with the status text the run sets.
    QCOMPARE(shown, QStringList { "0 % / Automation on progress." });
    QCOMPARE(
        window.dialogs.calls().last().text, QStringLiteral("Are You Sure to Cancel the operation"));
    QVERIFY(logLines(form).last().endsWith(" - ERROR:300 Automation Cancelled By User."));
    QCOMPARE(logLines(form).size(), 1);
    QVERIFY(!QFile::exists(path("movie.swf")));
    // After a cancel the dialog hides, the status returns to Idle. and no output file is left
    // behind.
    QVERIFY(!progress->isVisible());
    QCOMPARE(status->text(), QStringLiteral("Idle."));

    // The next run starts without the request.
    shown.clear();
    connect(&form, &MainWindow::progressStep, this,
        [&](int) { shown << progress->percentLabel->text(); });
    window.command("StartConversion1")->trigger();
    QVERIFY(finished.wait());
    // The percent is the step position out of three, truncated rather than rounded: 100 * 1 / 3
    // gives 33 and 100 * 2 / 3 gives 66. This run carries no cancel request from the first one.
    QCOMPARE(shown, (QStringList { "0 %", "33 %", "66 %" }));
    QVERIFY(logLines(form).last().endsWith(" has been created successfully."));
    QVERIFY(QFile::exists(path("movie.swf")));
}

void ConversionTest::theRunWaitsWhileTheCancelQuestionIsOpen()
{
    const Project project = threeGifsToMovie();
    WindowUnderTest window;
    MainWindow& form = *window.form;
    openProject(window, project);
    form.createProgressDialog();
    auto* progress = form.findChild<ProgressDialog*>();
    QSignalSpy steps(&form, &MainWindow::progressStep);
    QSignalSpy finished(&form, &MainWindow::conversionFinished);

    // The user presses Cancel once the first step is shown, while the run goes on with it; the
    // question stays open long enough for the whole run, then the answer is No.
    qsizetype stepsWhenAsked = -1;
    qsizetype stepsWhenAnswered = -1;
    bool runningWhenAnswered = false;
    // Stands in for the user at the Cancel question. It waits 400 ms with the event loop running,
    // counts the steps before and after, and answers No.
    window.dialogs.answerConfirmBy([&] {
        stepsWhenAsked = steps.count();
        QTest::qWait(400);
        stepsWhenAnswered = steps.count();
        runningWhenAnswered = form.isConverting();
        return false;
    });
    connect(&form, &MainWindow::progressStep, this, [&](int position) {
        // The click is deferred with a zero timer, so it and the question it opens run from the
        // event loop after this handler returns, not inside the step signal.
        if (position == 0)
            QTimer::singleShot(0, progress->cancelButton, &QPushButton::click);
    });
    window.command("StartConversion1")->trigger();
    QVERIFY(finished.wait());

    QVERIFY(window.dialogs.allAnswersUsed());
    // The run was still going when the answer came, so the wait was spent inside the question, not
    // after the run had ended.
    QVERIFY(runningWhenAnswered);
    // At most the step already on its way when the question opened; no image after it.
    QVERIFY2(stepsWhenAnswered - stepsWhenAsked <= 1,
        qPrintable(QStringLiteral("%1 steps when asked, %2 when answered")
                       .arg(stepsWhenAsked)
                       .arg(stepsWhenAnswered)));
    // After No, the run carries on through all three steps and succeeds. The single log line is
    // its success report.
    QCOMPARE(steps.count(), 3);
    QCOMPARE(logLines(form).size(), 1);
    QVERIFY(logLines(form).last().endsWith(path("movie.swf") + " has been created successfully."));
    QVERIFY(QFile::exists(path("movie.swf")));
    QVERIFY(!progress->isVisible());
}

void ConversionTest::aWindowClosedDuringARunCancelsIt()
{
    Project project;
    // Twenty images keep the run going after its first step, so the window can be destroyed
    // mid-run.
    for (int i = 0; i < 20; ++i) {
        const QString name = QStringLiteral("%1.gif").arg(i);
        brindlecast::fixtures::writeGif(
            path(name).toStdString(), GifFixture::animation(64, 48, 20, 256));
        project.images.push_back(path(name).toStdString());
    }
    project.outputName = path("movie.swf").toStdString();
    WindowUnderTest window;
    openProject(window, project);
    window.form->createProgressDialog();
    QSignalSpy steps(window.form.get(), &MainWindow::progressStep);
    QSignalSpy finished(window.form.get(), &MainWindow::conversionFinished);

    window.command("StartConversion1")->trigger();
    QVERIFY(steps.wait());
    // The program ends with the run still going: the run is cancelled and joined while the
    // window goes, and nothing of it reaches the window any more.
    window.form.reset();
    // Delivers any events the run had posted. None of them may emit conversionFinished, and no
    // output file may appear.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(finished.count(), 0);
    QVERIFY(!QFile::exists(path("movie.swf")));
}

void ConversionTest::hideShowsNoProgressAndKeepsTheStatus_data()
{
    QTest::addColumn<int>("actionType");
    QTest::newRow("All Gifs in 1 SWF") << 0;
    QTest::newRow("1 SWF For each Gif") << 1;
    QTest::newRow("SWF Image Library") << 2;
}

void ConversionTest::hideShowsNoProgressAndKeepsTheStatus()
{
    QFETCH(int, actionType);
    brindlecast::fixtures::writeGif(path("a.gif").toStdString(), GifFixture::animation(8, 6, 2, 4));
    Project project;
    project.actionType = actionType;
    project.images = { path("a.gif").toStdString() };
    project.outputName = path("movie.swf").toStdString();
    WindowUnderTest window;
    MainWindow& form = *window.form;
    openProject(window, project);
    // Set before the progress dialog is created, which is the order the unattended start uses
    // here.
    form.setProgressHidden(true);
    form.createProgressDialog();
    auto* progress = form.findChild<ProgressDialog*>();
    auto* status = form.findChild<QLabel*>(QStringLiteral("StatusText"));
    status->setText(QStringLiteral("as the user left it"));
    // With hiding on, no progressStep is emitted at all and the dialog never shows, for each of
    // the three action types.
    QSignalSpy steps(&form, &MainWindow::progressStep);
    QSignalSpy finished(&form, &MainWindow::conversionFinished);

    window.command("StartConversion1")->trigger();
    QVERIFY(finished.wait());
    QCOMPARE(steps.count(), 0);
    QVERIFY(!progress->isVisible());
    // The status text set by hand is left untouched, whereas a visible run sets its own text.
    QCOMPARE(status->text(), QStringLiteral("as the user left it"));
    QVERIFY(logLines(form).last().contains(" has been created successfully."));
}

QTEST_MAIN(ConversionTest)
#include "ConversionTest.moc"
