// brindlecast-bench-preview JPEG: what selecting a large photo in the image list costs the
// program. Shows the main window (offscreen unless QT_QPA_PLATFORM says otherwise), adds the
// photo to the list and selects it as a click does, then inspects it as a double-click does.
// Prints for each how long until the picture was shown, the widest gap between two ticks of a
// 2 ms timer on the window's thread, and the resident size before and after.
#include "app/dialogs/UnattendedDialogs.h"
#include "app/loading/BackgroundLoader.h"
#include "app/window/ImageListBox.h"
#include "app/window/ImageListPanel.h"
#include "app/window/MainWindow.h"
#include "support/InputGapProbe.h"
#include "support/ProcessFigures.h"

#include <QApplication>
#include <QEventLoop>
#include <QStandardPaths>
#include <cstdio>
#include <iostream>

using namespace brindlecast::app;

namespace
{

// Runs `step` and serves the window until `loader` has shown what it read.
void measure(const char* name, BackgroundLoader& loader, const std::function<void()>& step)
{
    InputGapProbe probe;
    QEventLoop loop;
    QObject::connect(&loader, &BackgroundLoader::loaded, &loop, &QEventLoop::quit);
    const long before = residentKb();
    probe.start();
    step();
    if (loader.isLoading())
        loop.exec();
    const double shownMs = probe.elapsed();
    // What the window keeps once the picture is shown, not what the read needed meanwhile.
    QApplication::processEvents();
    std::printf("%s\n", name);
    std::printf("  shown after    %8.1f ms\n", shownMs);
    std::printf("  widest gap     %8.1f ms between input checks\n", probe.widestGapMs());
    std::printf("  resident       %8ld KiB before, %ld KiB after (%.1f MB)\n", before, residentKb(),
        double(residentKb()) * 1024 / 1e6);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: brindlecast-bench-preview JPEG\n", stderr);
        return 2;
    }
    // The window stores its layout when it closes: not into the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    UnattendedDialogs dialogs(std::cerr);
    MainWindow window(dialogs);
    window.resize(1024, 768);
    window.show();
    QApplication::processEvents();
    const QString photo = QString::fromLocal8Bit(argv[1]);
    auto* images = window.findChild<ImageListPanel*>();
    images->addImage(photo);
    auto* list = window.findChild<ImageListBox*>(QStringLiteral("ListBoxImageList"));

    measure("select the photo in the list (preview)",
        *window.findChild<BackgroundLoader*>(QStringLiteral("PreviewLoader")), [&] {
            list->setCurrentRow(0);
            images->previewFocusedImage();
        });
    measure("inspect it (image information)",
        *window.findChild<BackgroundLoader*>(QStringLiteral("InfoLoader")),
        [&] { images->inspectFocusedImage(); });
    std::printf("peak resident    %8ld KiB\n", peakResidentKb());
    return 0;
}
