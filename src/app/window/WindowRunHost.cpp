#include "app/window/WindowRunHost.h"

#include "app/window/ConversionRun.h"
#include "app/window/CoreTexts.h"
#include "conversion/ReportStamps.h"
#include "conversion/RunProgress.h"

namespace brindlecast::app
{
namespace
{
    QString percentText(int position, int maximum)
    {
        return QString::fromStdString(PercentText(position, maximum));
    }
} // namespace

WindowRunHost::WindowRunHost(
    ConversionRun& conversionRun, const RunSettings& runSettings, RunOutcome& runOutcome)
    : run(conversionRun)
    , settings(runSettings)
    , outcome(runOutcome)
{
}

// The steps wait until the window has shown them, so that a cancel the user confirms while an
// image's step is shown stops the run before the next image.
void WindowRunHost::ProgressStart(int maximum)
{
    progressMaximum = maximum;
    run.showOnWindow(
        [maximum](
            ConversionRun& shown) { emit shown.progressStarted(maximum, percentText(0, maximum)); },
        true);
}

void WindowRunHost::ProgressStep(int position)
{
    run.showOnWindow(
        [position, maximum = progressMaximum](ConversionRun& shown) {
            emit shown.progressStepped(position, percentText(position, maximum));
        },
        true);
    // A question opened while the step was on its way holds the image as well.
    run.waitForQuestions();
}

void WindowRunHost::ProgressBar(int position)
{
    run.showOnWindow([position](ConversionRun& shown) { emit shown.barMoved(position); }, false);
}

void WindowRunHost::ProgressEnd()
{
    run.showOnWindow([](ConversionRun& shown) { emit shown.progressEnded(); }, false);
}

void WindowRunHost::SetStatusText(const std::string& text)
{
    run.showOnWindow(
        [text = CoreText(text)](ConversionRun& shown) { emit shown.statusTextChanged(text); },
        false);
}

bool WindowRunHost::CancelRequested()
{
    run.waitForQuestions();
    return run.cancelRequested();
}

// The command-line tool's stamps, so that one locale gives one text in both programs.
std::string WindowRunHost::DateStamp()
{
    return DateStampAt(static_cast<std::time_t>(settings.clock().toSecsSinceEpoch()));
}

std::string WindowRunHost::DateTimeStamp()
{
    return DateTimeStampAt(static_cast<std::time_t>(settings.clock().toSecsSinceEpoch()));
}

} // namespace brindlecast::app
