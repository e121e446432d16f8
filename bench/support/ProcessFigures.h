#pragma once

// Figures the window benchmarks print: elapsed milliseconds and the process's peak memory.

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

inline double elapsedMs(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// A size in KiB from /proc/self/status ("VmHWM", "VmRSS"), -1 when it cannot be read.
inline long statusKb(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const auto match = QRegularExpression(QLatin1String(field) + QStringLiteral(R"(:\s+(\d+) kB)"))
                           .match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLong() : -1;
}

// The peak resident size in KiB, -1 when it cannot be read.
inline long peakResidentKb()
{
    return statusKb("VmHWM");
}

// The resident size now in KiB, -1 when it cannot be read.
inline long residentKb()
{
    return statusKb("VmRSS");
}
