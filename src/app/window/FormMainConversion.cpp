// TFormMain: Start Conversion. The run works on a worker thread over a copy of the project, so
// the window keeps repainting and the progress dialog's Cancel is answered at once.
#include "app/components/TFilePathEdit.h"
#include "app/components/TFormProgressBarPercent.h"
#include "app/paths/PathText.h"
#include "app/window/ProjectOptionsPanel.h"
#include "app/window/RunPlace.h"
#include "app/window/TFormMain.h"
#include "conversion/ConversionModes.h"
#include "conversion/ConversionValidation.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QThread>
#include <iostream>

namespace brindlecast::app
{

void TFormMain::StartConversion()
{
    CancelRequested.clear();
    if (!commands.StartConversion1->isEnabled()) {
        UpdateCommandStates();
        return;
    }
    ControlsToProject();
    const ValidationProblem problem = ValidateConversion(CurrentProject);
    if (!problem.Passed()) {
        dialogs.showMessage(kApplicationTitle, QString::fromStdString(problem.message));
        FocusOptionControl(problem.focus);
        return;
    }

    WindowRunHost::Settings settings;
    settings.hideProgress = HideProgress;
    settings.outputFolder = OutputFolderOf(ProjectFile);
    settings.projectFile = ProjectFile;
    settings.locale = QLocale::system();
    settings.clock = Clock;
    runOutcome = std::make_shared<RunOutcome>();
    runThread = QThread::create(
        [this, project = CurrentProject, settings, outcome = runOutcome]() mutable {
            WindowRunHost host(std::move(settings), CancelRequested, this, *this, *outcome);
            // The core turns what a run meets into report lines; should anything still escape,
            // the window says so rather than end.
            try {
                outcome->report = ConvertProject(project, host);
            } catch (const std::exception& error) {
                outcome->stopped = error.what();
            } catch (...) {
                outcome->stopped = "unknown error";
            }
        });
    connect(runThread, &QThread::finished, this, &TFormMain::ConversionFinished);
    UpdateCommandStates();
    runThread->start();
}

void TFormMain::ConversionFinished()
{
    if (runThread == nullptr)
        return;
    runThread->wait();
    delete runThread;
    runThread = nullptr;
    const std::shared_ptr<RunOutcome> outcome = std::move(runOutcome);
    for (const std::string& detail : outcome->details)
        std::cerr << "brindlecast: " << detail << '\n';
    if (!outcome->outputPath.empty()) {
        // Through the control, whose change handler stores it as the project's Output.
        OptionsPanel->FilePathEditOutput->SetFilePath(PathText(outcome->outputPath));
        ProjectToControls();
    }
    const QString report = PathText(outcome->report.Text());
    QStringList causes;
    for (std::size_t line = 0; line < outcome->report.Lines().size(); ++line)
        causes << PathText(outcome->report.Cause(line));
    AppendRunReport(report, causes);
    if (!outcome->stopped.empty())
        dialogs.showMessage(kApplicationTitle,
            QStringLiteral("The conversion stopped: ") + PathText(outcome->stopped));
    emit conversionFinished(report);
}

void TFormMain::WaitForConversion()
{
    // The run's progress steps wait for the window, so the window keeps serving them.
    while (runThread != nullptr) {
        if (runThread->wait(10))
            ConversionFinished();
        else
            QCoreApplication::processEvents();
    }
}

void TFormMain::ShowProgressStart(int maximum)
{
    if (FormProgressBarPercent != nullptr)
        FormProgressBarPercent->startProgress(maximum);
}

void TFormMain::ShowProgressStep(int position)
{
    if (FormProgressBarPercent != nullptr)
        FormProgressBarPercent->stepProgress(position);
    emit progressStep(position);
}

void TFormMain::ShowProgressBar(int position)
{
    if (FormProgressBarPercent != nullptr)
        FormProgressBarPercent->setBarPosition(position);
}

void TFormMain::ShowProgressEnd()
{
    if (FormProgressBarPercent != nullptr)
        FormProgressBarPercent->endProgress();
}

void TFormMain::ShowStatusText(const QString& text)
{
    StatusText->setText(text);
}

void TFormMain::FocusOptionControl(FocusControl control)
{
    OptionsPanel->FocusControl(control);
}

} // namespace brindlecast::app
