// MainWindow: Start Conversion, the Help menu, Spawn Session, the splitter and the windows the
// start-up creates once. The run works on a worker thread over a copy of the project, so the
// window keeps repainting and the progress dialog's Cancel is answered at once.
#include "app/components/ProgressDialog.h"
#include "app/components/TipOfTheDay.h" // TipsOnStartup.h needs it whole
#include "app/components/TipsOnStartup.h"
#include "app/dialogs/Dialogs.h"
#include "app/paths/PathText.h"
#include "app/splitter/SplitterWindow.h"
#include "app/window/AboutBox.h"
#include "app/window/ConversionRun.h"
#include "app/window/CoreTexts.h"
#include "app/window/ImageListPanel.h"
#include "app/window/MainWindow.h"
#include "app/window/OutputLogPanel.h"
#include "app/window/ProgramFiles.h"
#include "app/window/ProgramInfo.h"
#include "app/window/ProjectDocument.h"
#include "app/window/ProjectOptionsPanel.h"
#include "app/window/RunPlace.h"
#include "app/window/UserHistory.h"
#include "conversion/ConversionValidation.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QProcess>
#include <QScrollArea>
#include <QUrl>
#include <iostream>

namespace brindlecast::app
{

void MainWindow::setProgressHidden(bool hidden)
{
    progressIsHidden = hidden;
}

void MainWindow::setClock(std::function<QDateTime()> newClock)
{
    clock = std::move(newClock);
}

bool MainWindow::isConverting() const
{
    return conversionRun && conversionRun->isRunning();
}

bool MainWindow::startConversion()
{
    // Only a running conversion keeps a run from starting here: an empty list gets the
    // validation's message, which the unattended run reports.
    if (isConverting()) {
        updateCommandStates();
        return false;
    }
    readControls();
    const Result<void> valid = ValidateConversion(document->current());
    if (!valid) {
        dialogs.showMessage(CoreText(valid.error().detail));
        options->focusControl(FocusAfter(valid.error().code));
        return false;
    }

    RunSettings settings;
    settings.hideProgress = progressIsHidden;
    settings.outputFolder = OutputFolderOf(document->file());
    settings.projectFile = document->file();
    settings.clock = clock;
    conversionRun = std::make_unique<ConversionRun>(document->current(), std::move(settings));
    connectRunDisplay(*conversionRun);
    connect(conversionRun.get(), &ConversionRun::finished, this, &MainWindow::finishConversion);
    conversionRun->start();
    updateCommandStates();
    return true;
}

void MainWindow::connectRunDisplay(ConversionRun& shown)
{
    if (ProgressDialog* dialog = progressDialog) {
        connect(&shown, &ConversionRun::progressStarted, dialog, &ProgressDialog::startProgress);
        connect(&shown, &ConversionRun::progressStepped, dialog, &ProgressDialog::stepProgress);
        connect(&shown, &ConversionRun::barMoved, dialog, &ProgressDialog::setBarPosition);
        connect(&shown, &ConversionRun::progressEnded, dialog, &ProgressDialog::endProgress);
        connect(
            dialog, &ProgressDialog::cancelQuestionOpened, &shown, &ConversionRun::holdForQuestion);
        connect(dialog, &ProgressDialog::cancelQuestionAnswered, &shown,
            &ConversionRun::questionAnswered);
    }
    // After the dialog's connection, so that the dialog shows a step before the window tells it.
    connect(&shown, &ConversionRun::progressStepped, this,
        [this](int position) { emit progressStep(position); });
    connect(&shown, &ConversionRun::statusTextChanged, statusText, &QLabel::setText);
}

// The report names the completed output; the project keeps the output as the user typed it, so
// that a relative name still moves with the project's folder.
void MainWindow::finishConversion()
{
    const RunOutcome& outcome = conversionRun->outcome();
    for (const std::string& detail : outcome.details)
        std::cerr << "brindlecast: " << detail << '\n';
    const QString report = PathText(outcome.report.Text());
    QStringList causes;
    for (std::size_t line = 0; line < outcome.report.Lines().size(); ++line)
        causes << PathText(outcome.report.Cause(line));
    logs->appendReport(report, causes);
    if (!outcome.stopped.empty())
        dialogs.showMessage(tr("The conversion stopped: ") + PathText(outcome.stopped));
    emit conversionFinished(report);
}

void MainWindow::waitForConversion()
{
    if (conversionRun)
        conversionRun->waitForFinished();
}

void MainWindow::showHelp()
{
    const QString page = ProgramDataFile(QStringLiteral("help/index.html"));
    if (page.isEmpty()) {
        dialogs.showMessage(tr("The help page is not installed:\r\n")
            + ProgramFolderFile(QStringLiteral("help/index.html")));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(page));
}

void MainWindow::showWebPage()
{
    // The program has no public page yet: its guide, never a placeholder site.
    showHelp();
}

void MainWindow::spawnSession()
{
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
}

void MainWindow::showTipOfTheDay()
{
    tips->showRandomTip();
}

void MainWindow::showStartupTip()
{
    if (!layout->showsTipOnStartup())
        return;
    tips->setShowTipOnStartup(true);
    tips->showRandomTip();
}

void MainWindow::createProgressDialog()
{
    if (progressDialog == nullptr)
        progressDialog = new ProgressDialog(dialogs, this);
}

void MainWindow::createAboutBox()
{
    if (aboutBox == nullptr)
        aboutBox = new AboutBox(this);
}

void MainWindow::showAbout()
{
    createAboutBox();
    aboutBox->present();
}

void MainWindow::createSplitterWindow()
{
    if (splitterWindow != nullptr)
        return;
    splitterWindow = new SplitterWindow(
        dialogs, [this](const QString& path) { images->addImage(path); }, this);
    splitterWindow->takePanelColours(images->information()->palette());
}

void MainWindow::splitAnimatedGif()
{
    createSplitterWindow();
    // The GIF to split is most likely where pictures were last added from.
    splitterWindow->setSourceFolder(UserHistory::lastFolder(UserHistory::DialogFolder::Images));
    splitterWindow->exec();
}

} // namespace brindlecast::app
