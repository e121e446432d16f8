#include "app/window/WindowRunHost.h"

#include <QMetaObject>

namespace brindlecast::app
{

WindowRunHost::WindowRunHost(Settings runSettings, const CancelRequest& cancel, QObject* owner,
    RunDisplay& runDisplay, RunOutcome& runOutcome)
    : settings(std::move(runSettings))
    , cancelRequested(cancel)
    , displayOwner(owner)
    , display(runDisplay)
    , outcome(runOutcome)
{
}

void WindowRunHost::onDisplay(std::function<void(RunDisplay&)> show, bool wait)
{
    RunDisplay* target = &display;
    QMetaObject::invokeMethod(
        displayOwner, [target, show = std::move(show)] { show(*target); },
        wait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

void WindowRunHost::ProgressStart(int maximum)
{
    onDisplay([maximum](RunDisplay& shown) { shown.ShowProgressStart(maximum); }, true);
}

void WindowRunHost::ProgressStep(int position)
{
    onDisplay([position](RunDisplay& shown) { shown.ShowProgressStep(position); }, true);
}

void WindowRunHost::ProgressBar(int position)
{
    onDisplay([position](RunDisplay& shown) { shown.ShowProgressBar(position); }, false);
}

void WindowRunHost::ProgressEnd()
{
    onDisplay([](RunDisplay& shown) { shown.ShowProgressEnd(); }, false);
}

void WindowRunHost::SetStatusText(const std::string& text)
{
    const QString shownText = QString::fromStdString(text);
    onDisplay([shownText](RunDisplay& shown) { shown.ShowStatusText(shownText); }, false);
}

std::string WindowRunHost::DateStamp()
{
    return settings.locale.toString(settings.clock().date(), QLocale::ShortFormat).toStdString();
}

std::string WindowRunHost::DateTimeStamp()
{
    const QDateTime now = settings.clock();
    return (settings.locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + settings.locale.toString(now.time(), QLocale::ShortFormat))
        .toStdString();
}

} // namespace brindlecast::app
