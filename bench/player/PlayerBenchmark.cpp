/*
 * Measures one movie in two passes that share one PlayerFigures. The first pass plays it in a
 * player widget until it returns to frame 0 or loading ends, which gives the loop time and memory
 * figures. The second loads it again into a fresh renderer and times each frame's draw.
 * measureMovie takes the resident size before either pass and plays before drawing, so peakKb is
 * read before the renderer pass allocates anything.
 */
#include "PlayerBenchmark.h"

#include "app/player/FlashPlayerWidget.h"
#include "app/player/MovieLoading.h"
#include "support/ProcessFigures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

namespace
{

void measureDrawing(const QString& path, PlayerFigures& figures)
{
    QElapsedTimer timer;
    timer.start();
    // loadMs covers only loadMovie, timed from the start of this function.
    brindlecast::app::LoadedMovie loaded = brindlecast::app::loadMovie(path);
    figures.loadMs = elapsedMs(timer);
    // On a failed load only loadMs and error are set; the frame figures keep their defaults.
    if (!loaded.renderer) {
        figures.error = loaded.error;
        return;
    }
    brindlecast::player::MovieRenderer& renderer = *loaded.renderer;
    figures.frames = int(renderer.frameCount());
    figures.frameRate = renderer.frameRate();
    std::vector<double> times;
    for (size_t frame = 0; frame < renderer.frameCount(); ++frame) {
        timer.restart();
        (void)renderer.render(frame);
        times.push_back(elapsedMs(timer));
    }
    const auto worst = std::max_element(times.begin(), times.end());
    figures.worstDrawMs = *worst;
    // worstFrame counts from 1, so index 0 is reported as frame 1.
    figures.worstFrame = int(worst - times.begin()) + 1;
    // nth_element reorders times, so the worst frame must be read before this line. With 5 times
    // the median is times[2]; with 4 it is the upper middle, also times[2].
    std::nth_element(times.begin(), times.begin() + long(times.size() / 2), times.end());
    figures.medianDrawMs = times[times.size() / 2];
}

void measurePlaying(const QString& path, PlayerFigures& figures)
{
    auto widget = std::make_unique<brindlecast::app::FlashPlayerWidget>();
    brindlecast::app::FlashPlayerWidget& player = *widget;
    player.show();
    QEventLoop loop;
    QElapsedTimer timer;
    QObject::connect(&player, &brindlecast::app::FlashPlayerWidget::readyStateChanged, &loop, [&] {
        // Sizing the widget and starting the loop timer wait for the ready state, so the loop time
        // leaves out loading.
        player.resize(player.sizeHint());
        timer.start();
    });
    QObject::connect(
        &player, &brindlecast::app::FlashPlayerWidget::frameChanged, &loop, [&](int frame) {
            // Frame 0 coming round again ends the measured loop.
            if (frame == 0)
                loop.quit();
        });
    QObject::connect(&player, &brindlecast::app::FlashPlayerWidget::readyStateChanged, &loop, [&] {
        // A movie with fewer than two frames never changes frame, so the loop would otherwise not
        // end.
        if (player.frameCount() < 2)
            loop.quit();
    });
    // A movie that cannot be read ends the loading without a signal.
    QTimer failed;
    QObject::connect(&failed, &QTimer::timeout, &loop, [&] {
        // Polled every 100 ms: loading is over but the player never became ready.
        if (!player.isLoading() && player.readyState() == 0)
            loop.quit();
    });
    failed.start(100);
    player.loadMovie(path);
    loop.exec();
    // The timer never started if readyStateChanged did not fire, so playedSeconds stays 0.
    figures.playedSeconds = timer.isValid() ? elapsedMs(timer) / 1000 : 0;
    figures.peakKb = peakResidentKb();
    // Closed as the window closes it: stopped, then deleted, and the events that follow run.
    player.stop();
    widget.reset();
    // Flushes deferred deletions and the events they cause before residentAfterKb is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    figures.residentAfterKb = residentKb();
}

} // namespace

PlayerFigures measureMovie(const QString& path)
{
    PlayerFigures figures;
    // Taken before the widget loads anything.
    figures.residentBeforeKb = residentKb();
    measurePlaying(path, figures);
    measureDrawing(path, figures);
    return figures;
}
