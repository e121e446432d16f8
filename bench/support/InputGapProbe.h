#pragma once

// A timer that ticks every 2 ms on the window's thread: the widest gap between two ticks is the
// longest that a key press or a click would have waited.

#include "support/ProcessFigures.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <functional>

class InputGapProbe
{
public:
    // `onTick` gets the milliseconds since start() at every tick.
    explicit InputGapProbe(std::function<void(double)> onTick = {})
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(2);
        QObject::connect(&timer, &QTimer::timeout, [this, onTick = std::move(onTick)] {
            const double now = elapsed();
            widestGap = std::max(widestGap, now - lastTick);
            lastTick = now;
            if (onTick)
                onTick(now);
        });
    }

    void start()
    {
        clock.start();
        timer.start();
    }
    double elapsed() const { return elapsedMs(clock); }
    double widestGapMs() const { return widestGap; }

private:
    QElapsedTimer clock;
    QTimer timer;
    double lastTick = 0;
    double widestGap = 0;
};
