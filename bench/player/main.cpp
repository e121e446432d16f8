// brindlecast-bench-player: the player's figures for movies, one process per movie so that
// each peak memory figure is the movie's own.
//   brindlecast-bench-player MOVIE
#include "PlayerBenchmark.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs(
            "usage: brindlecast-bench-player MOVIE\n"
            "Prints the time to load the movie as the player widget does, the median and\n"
            "worst time to draw a frame, the peak memory after the widget played one loop at\n"
            "the movie's frame rate, and the resident memory before the widget loaded the\n"
            "movie and after it was closed (offscreen unless QT_QPA_PLATFORM says).\n",
            stderr);
        return 2;
    }
    // Set before QApplication is constructed, because the platform is chosen then. A value already
    // in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const PlayerFigures f = measureMovie(QString::fromLocal8Bit(argv[1]));
    if (!f.error.isEmpty()) {
        // A failed load exits with 1; wrong arguments exit with 2.
        std::fprintf(stderr, "%s\n", qPrintable(f.error));
        return 1;
    }
    // The frame interval is 0 when the rate is unknown. For example, 25 fps gives 40 ms. With an
    // interval of 0 the comparison below is always false and prints OVER.
    const double intervalMs = f.frameRate > 0 ? 1000 / f.frameRate : 0;
    // The nominal loop is interval × frames, for example 40 ms × 250 = 10 s. The KiB figures are
    // divided by 1024 to give MiB, and the signed change is printed with %+.
    std::printf(
        "%s\n  load %.1f ms; %d frames at %.2f fps (interval %.1f ms)\n"
        "  draw median %.2f ms, worst %.2f ms (frame %d): %s the interval\n"
        "  one loop in the widget %.2f s (%.2f s at the nominal rate); peak memory %.1f MiB\n"
        "  resident %.1f MiB before loading, %.1f MiB once the widget is closed (%+.1f MiB)\n",
        argv[1], f.loadMs, f.frames, f.frameRate, intervalMs, f.medianDrawMs, f.worstDrawMs,
        f.worstFrame, f.worstDrawMs < intervalMs ? "under" : "OVER", f.playedSeconds,
        intervalMs * f.frames / 1000, double(f.peakKb) / 1024, double(f.residentBeforeKb) / 1024,
        double(f.residentAfterKb) / 1024, double(f.residentAfterKb - f.residentBeforeKb) / 1024);
    return 0;
}
