// brindlecast-bench-lists: how long the main window takes for long image lists and logs.
//   brindlecast-bench-lists [ENTRIES]
// Adds ENTRIES (10000 unless given) entries to the image list as a drop of that many files
// does, selects every second one and removes them, selects all and inverts, scrolls through
// the list, then appends a report of ENTRIES lines to the output log and scrolls it. Each step
// includes the repaint it causes. Offscreen unless QT_QPA_PLATFORM says otherwise.
#include "app/dialogs/Dialogs.h"
#include "app/window/ImageListBox.h"
#include "app/window/MainWindow.h"
#include "app/window/OutputLogPanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QScrollBar>
#include <QStandardPaths>
#include <cstdio>

using namespace brindlecast::app;

namespace
{

// Answers every question with OK and shows nothing.
class AgreeingDialogs final : public Dialogs
{
public:
    void showMessage(const QString&) override { }
    bool confirm(const QString&) override { return true; }
    SaveAnswer askYesNoCancel(const QString&) override { return SaveAnswer::No; }
    QStringList openFiles(const FileDialogRequest&, bool) override { return files; }
    QString saveFile(const FileDialogRequest&) override { return {}; }
    std::optional<QColor> chooseColour(const QColor&) override { return std::nullopt; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }

    QStringList files;
};

// Runs `step`, lets the window repaint, and prints the time both took.
template <typename Step> double timed(const char* name, QWidget& window, Step step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    window.repaint();
    QApplication::processEvents();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    std::printf("  %-44s %8.1f ms%s\n", name, ms, ms > 1000 ? "  OVER 1 s" : "");
    return ms;
}

void scrollThrough(QListWidget& list)
{
    QScrollBar* bar = list.verticalScrollBar();
    for (int value = 0; value <= bar->maximum(); value += std::max(1, bar->maximum() / 50)) {
        bar->setValue(value);
        list.viewport()->repaint();
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The window stores its layout when it closes: not into the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    const int entries = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;

    AgreeingDialogs dialogs;
    MainWindow window(dialogs);
    window.show();
    auto* list = window.findChild<ImageListBox*>(QStringLiteral("ListBoxImageList"));
    auto* log = window.findChild<QListWidget*>(QStringLiteral("ListBoxLogs"));
    const auto run = [&](const char* command) {
        window.findChild<QAction*>(QLatin1String(command))->trigger();
    };
    for (int i = 0; i < entries; ++i)
        dialogs.files << QStringLiteral("/home/user/pictures/holiday/image-%1.gif")
                             .arg(i, 5, 10, QLatin1Char('0'));

    std::printf("%d entries, %d log lines\n", entries, entries);
    double worst = 0;
    const auto note = [&](double ms) { worst = std::max(worst, ms); };
    note(timed("add the entries (Add Image(s))", window, [&] { run("AddImages1"); }));
    note(timed("select every second entry", window, [&] {
        QItemSelection every;
        for (int row = 0; row < list->count(); row += 2)
            every.select(list->model()->index(row, 0), list->model()->index(row, 0));
        list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        list->selectionModel()->select(every, QItemSelectionModel::ClearAndSelect);
    }));
    note(timed("remove them (Remove Image(s))", window, [&] { run("RemoveImages1"); }));
    note(timed("select all", window, [&] { run("dxBarButton1"); }));
    note(timed("invert the selection", window, [&] { run("dxBarButton2"); }));
    note(timed("duplicate every entry", window, [&] {
        run("dxBarButton1");
        run("DuplicateImage1");
    }));
    note(timed("scroll through the list", window, [&] { scrollThrough(*list); }));

    QString report;
    for (int i = 0; i < entries; ++i)
        report += QStringLiteral("13/09/2001 01:46 - /home/user/movies/movie-%1.swf has been "
                                 "created successfully.\r\n")
                      .arg(i);
    auto* logs = window.findChild<OutputLogPanel*>();
    note(timed("append a report (appendReport)", window, [&] { logs->appendReport(report); }));
    note(timed("append it again", window, [&] { logs->appendReport(report); }));
    note(timed("scroll through the log", window, [&] { scrollThrough(*log); }));
    std::printf("entries left %d, log lines %d; slowest step %.1f ms: %s\n", list->count(),
        log->count(), worst, worst > 1000 ? "OVER 1 s" : "every step under 1 s");
    return worst > 1000 ? 1 : 0;
}
