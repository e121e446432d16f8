#pragma once

#include "conversion/ConversionHost.h"
#include "conversion/RunReport.h"

#include <QDateTime>
#include <functional>
#include <string>
#include <vector>

namespace brindlecast::app
{

class ConversionRun;

// What a run takes from the window when it starts.
struct RunSettings {
    bool hideProgress = false;
    std::string outputFolder; // ending in "/"
    std::string projectFile; // empty for a project without a file
    std::function<QDateTime()> clock;
};

// Everything a run leaves for the window once it has ended.
struct RunOutcome {
    RunReport report;
    // Why images or the movie failed, beside the report's lines for them.
    std::vector<std::string> details;
    // What ended the run before it could report, empty when it reported.
    std::string stopped;
};

// The conversion host of a run on its worker thread: progress and status go to the run's
// signals on the user-interface thread, the cancel request is the run's.
class WindowRunHost final : public ConversionHost
{
public:
    WindowRunHost(ConversionRun& run, const RunSettings& settings, RunOutcome& outcome);

    bool HideProgress() const override { return settings.hideProgress; }
    void ProgressStart(int maximum) override;
    void ProgressStep(int position) override;
    void ProgressBar(int position) override;
    void ProgressEnd() override;
    void SetStatusText(const std::string& text) override;
    bool CancelRequested() override;
    std::string DateStamp() override;
    std::string DateTimeStamp() override;
    std::string OutputFolder() override { return settings.outputFolder; }
    std::string ProjectFile() override { return settings.projectFile; }
    // The report names the completed output; the project keeps the output as the user typed it.
    void OutputPathChanged(const std::string&) override { }
    void ExplainFailure(const std::string& detail) override { outcome.details.push_back(detail); }

private:
    ConversionRun& run;
    const RunSettings& settings;
    RunOutcome& outcome;
    int progressMaximum = 0;
};

} // namespace brindlecast::app
