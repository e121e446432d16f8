// TFormMain: Start Conversion. The run works on a worker thread over a copy of the project, so
// the window keeps repainting and the progress dialog's Cancel is answered at once.
#include "app/components/FilePathEdit.h"
#include "app/components/ProgressDialog.h"
#include "app/paths/PathText.h"
#include "app/window/ConversionRun.h"
#include "app/window/ProjectOptionsPanel.h"
#include "app/window/RunPlace.h"
#include "app/window/TFormMain.h"
#include "conversion/ConversionValidation.h"

#include <QLabel>
#include <iostream>

namespace brindlecast::app
{

bool TFormMain::ConversionRunning() const
{
    // A run counts as going only while its object exists and its thread has not finished. The
    // object stays after it finishes, so ConversionFinished can still read its outcome.
    return conversionRun && conversionRun->isRunning();
}

void TFormMain::StartConversion()
{
    // A call that comes while the command is disabled only refreshes the command states and starts
    // nothing.
    if (!commands.StartConversion1->isEnabled()) {
        UpdateCommandStates();
        return;
    }
    // The controls are written into CurrentProject first, so validation and the run both see what
    // the user has entered.
    ControlsToProject();
    const Result<void> valid = ValidateConversion(CurrentProject);
    if (!valid) {
        dialogs.showMessage(PathText(valid.error().detail));
        // The error code picks the option control that gets the focus, so the user lands on the
        // value to correct.
        FocusOptionControl(FocusAfter(valid.error().code));
        return;
    }

    RunSettings settings;
    settings.hideProgress = HideProgress;
    settings.outputFolder = OutputFolderOf(ProjectFile);
    settings.projectFile = ProjectFile;
    settings.locale = QLocale::system();
    settings.clock = Clock;
    // Assigning here replaces the object of any earlier run.
    conversionRun = std::make_unique<ConversionRun>(CurrentProject, std::move(settings));
    // Signals are connected before start, so no early progress or status signal is lost.
    ConnectRunDisplay(*conversionRun);
    connect(conversionRun.get(), &ConversionRun::finished, this, &TFormMain::ConversionFinished);
    // The command states are refreshed after start, so ConversionRunning already reports true when
    // they are worked out.
    conversionRun->start();
    UpdateCommandStates();
}

void TFormMain::ConnectRunDisplay(ConversionRun& shown)
{
    // Without a progress dialog, only the window's own step signal and the status text are
    // connected.
    if (ProgressDialog* dialog = FormProgressBarPercent) {
        connect(&shown, &ConversionRun::progressStarted, dialog, &ProgressDialog::startProgress);
        connect(&shown, &ConversionRun::progressStepped, dialog, &ProgressDialog::stepProgress);
        connect(&shown, &ConversionRun::barMoved, dialog, &ProgressDialog::setBarPosition);
        connect(&shown, &ConversionRun::progressEnded, dialog, &ProgressDialog::endProgress);
        // The dialog's cancel question is passed back to the run, both when it opens and when it
        // is answered.
        connect(
            dialog, &ProgressDialog::cancelQuestionOpened, &shown, &ConversionRun::holdForQuestion);
        connect(dialog, &ProgressDialog::cancelQuestionAnswered, &shown,
            &ConversionRun::questionAnswered);
    }
    // After the dialog's connection, so that the dialog shows a step before the window tells it.
    connect(&shown, &ConversionRun::progressStepped, this,
        [this](int position) { emit progressStep(position); });
    connect(&shown, &ConversionRun::statusTextChanged, StatusText, &QLabel::setText);
}

void TFormMain::ConversionFinished()
{
    const RunOutcome& outcome = conversionRun->outcome();
    for (const std::string& detail : outcome.details)
        std::cerr << "brindlecast: " << detail << '\n';
    // An empty output path leaves the project's Output as it was.
    if (!outcome.outputPath.empty()) {
        // Through the control, whose change handler stores it as the project's Output.
        OptionsPanel->SetOutputPath(PathText(outcome.outputPath));
        // This refreshes every control from the project the change handler has just updated.
        ProjectToControls();
    }
    const QString report = PathText(outcome.report.Text());
    QStringList causes;
    // One cause is taken for each report line, in order, so AppendRunReport can pair them by
    // index.
    for (std::size_t line = 0; line < outcome.report.Lines().size(); ++line)
        causes << PathText(outcome.report.Cause(line));
    AppendRunReport(report, causes);
    // The stop message comes after the report is already in the log.
    if (!outcome.stopped.empty())
        dialogs.showMessage(QStringLiteral("The conversion stopped: ") + PathText(outcome.stopped));
    emit conversionFinished(report);
}

void TFormMain::WaitForConversion()
{
    // Does nothing when no run was ever started. Otherwise it blocks until the run's thread ends.
    if (conversionRun)
        conversionRun->waitForFinished();
}

void TFormMain::FocusOptionControl(FocusControl control)
{
    OptionsPanel->FocusControl(control);
}

} // namespace brindlecast::app
