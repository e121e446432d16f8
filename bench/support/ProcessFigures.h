#pragma once

// Figures the window benchmarks print: elapsed milliseconds and the process's peak memory.

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

inline double elapsedMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// VmHWM of /proc/self/status: the peak resident size in KiB, -1 when it cannot be read.
inline long peakResidentKb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const auto match = QRegularExpression(R"(VmHWM:\s+(\d+) kB)").match(status.readAll());
    return match.hasMatch() ? match.captured(1).toLong() : -1;
}
