// brindlecast-bench-splitter GIF: how soon the splitter window shows the first tiles of a GIF
// and how long the window may leave input waiting while the rest of the frames come in.
#include "app/components/ImagePathEdit.h"
#include "app/dialogs/UnattendedDialogs.h"
#include "app/splitter/SplitterWindow.h"
#include "support/InputGapProbe.h"
#include "support/ProcessFigures.h"

#include <QApplication>
#include <QLineEdit>
#include <cstdio>
#include <iostream>

int main(int argc, char* argv[])
{
    // QApplication is created before the argument check, so it receives the unparsed arguments.
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: brindlecast-bench-splitter GIF\n", stderr);
        return 2;
    }
    brindlecast::app::UnattendedDialogs dialogs(std::cerr);
    // The callback that is given a path does nothing here.
    brindlecast::app::SplitterWindow splitter(dialogs, [](const QString&) {});
    splitter.show();
    QApplication::processEvents();

    double firstTileMs = -1;
    double firstRowMs = -1;
    // Runs at each 2 ms tick and records the first time at least 1 tile and then at least 5 tiles
    // exist. A time that is never reached prints as -1.
    InputGapProbe probe([&](double now) {
        const std::size_t tiles = splitter.frameTiles().size();
        if (tiles >= 1 && firstTileMs < 0)
            firstTileMs = now;
        if (tiles >= 5 && firstRowMs < 0)
            firstRowMs = now;
    });
    // Prints everything once all frames are in, then ends the event loop.
    QObject::connect(&splitter, &brindlecast::app::SplitterWindow::framesLoaded, [&] {
        std::printf("first tile     %8.1f ms\n", firstTileMs);
        std::printf("first row      %8.1f ms\n", firstRowMs);
        std::printf("all %5zu tiles %8.1f ms\n", splitter.frameTiles().size(), probe.elapsed());
        std::printf("widest gap     %8.1f ms between input checks\n", probe.widestGapMs());
        std::printf("peak resident  %8ld KiB\n", peakResidentKb());
        QApplication::quit();
    });
    // Started just before the path is entered, so every time counts from that moment.
    probe.start();
    splitter.sourceEdit->editBox->setText(QString::fromLocal8Bit(argv[1]));
    // Runs until framesLoaded quits; its result is the exit code.
    return QApplication::exec();
}
