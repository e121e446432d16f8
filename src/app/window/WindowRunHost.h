#pragma once

#include "app/components/CancelRequest.h"
#include "conversion/ConversionHost.h"
#include "conversion/RunReport.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <functional>
#include <string>
#include <vector>

namespace brindlecast::app
{

// What the window shows of a run while it goes: called on the user-interface thread.
class RunDisplay
{
public:
    virtual ~RunDisplay() = default;
    virtual void ShowProgressStart(int maximum) = 0;
    virtual void ShowProgressStep(int position) = 0;
    virtual void ShowProgressBar(int position) = 0;
    virtual void ShowProgressEnd() = 0;
    virtual void ShowStatusText(const QString& text) = 0;
};

// Everything a run leaves for the window once it has ended.
struct RunOutcome {
    RunReport report;
    // The completed output name, empty when the run kept the project's.
    std::string outputPath;
    // Why images or the movie failed, beside the report's lines for them.
    std::vector<std::string> details;
    // What ended the run before it could report, empty when it reported.
    std::string stopped;
};

// The conversion host of a run on a worker thread. Progress goes to the window's display on
// the user-interface thread: the steps wait until the window has shown them, so a cancel that
// the user confirms while an image's step is shown stops the run before the next image. The
// cancel request is the window's flag, written by the progress dialog.
class WindowRunHost final : public ConversionHost
{
public:
    struct Settings {
        bool hideProgress = false;
        std::string outputFolder; // ending in "/"
        std::string projectFile; // empty for a project without a file
        QLocale locale;
        std::function<QDateTime()> clock;
    };

    WindowRunHost(Settings settings, const CancelRequest& cancelRequested, QObject* displayOwner,
        RunDisplay& display, RunOutcome& outcome);

    bool HideProgress() const override { return settings.hideProgress; }
    void ProgressStart(int maximum) override;
    void ProgressStep(int position) override;
    void ProgressBar(int position) override;
    void ProgressEnd() override;
    void SetStatusText(const std::string& text) override;
    bool CancelRequested() override { return cancelRequested.isRequested(); }
    std::string DateStamp() override;
    std::string DateTimeStamp() override;
    std::string OutputFolder() override { return settings.outputFolder; }
    std::string ProjectFile() override { return settings.projectFile; }
    void OutputPathChanged(const std::string& path) override { outcome.outputPath = path; }
    void ExplainFailure(const std::string& detail) override { outcome.details.push_back(detail); }

private:
    // Runs `show` on the user-interface thread; `wait` holds the run until it has run.
    void onDisplay(std::function<void(RunDisplay&)> show, bool wait);

    Settings settings;
    const CancelRequest& cancelRequested;
    // Outlives the run: the window waits for its run before it goes.
    QObject* displayOwner;
    RunDisplay& display;
    RunOutcome& outcome;
};

} // namespace brindlecast::app
