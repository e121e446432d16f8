#include "app/window/Startup.h"

#include "app/dialogs/QtDialogs.h"
#include "app/dialogs/UnattendedDialogs.h"
#include "app/paths/PathText.h"
#include "app/window/CommandIcons.h"
#include "app/window/CommandLine.h"
#include "app/window/MainWindow.h"
#include "app/window/ProgramInfo.h"
#include "fileio/FreeDescriptors.h"
#include "fileio/TemporaryFileRegistry.h"

#include <QApplication>
#include <QThread>
#include <iostream>
#include <memory>

namespace brindlecast::app
{
namespace
{

    // Files open at once besides the wake-up descriptor of each thread: the display connection,
    // fonts, settings, plugins, the project and a movie being written.
    constexpr int kDescriptorsBesideThreads = 16;

    bool HasDisplay()
    {
        return !qEnvironmentVariableIsEmpty("DISPLAY")
            || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    }

    bool IsHeadlessPlatform()
    {
        const QString platform = QGuiApplication::platformName();
        return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
    }

    // Without a display only the program's own messages belong on standard error, not the
    // platform's remarks about the missing desktop session.
    void KeepOnlySeriousQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::cerr << text.toLocal8Bit().constData() << '\n';
    }

    void SayNoDisplay()
    {
        std::cerr << "brindlecast: no display to show the window on; convert without one with "
                     "-f:PROJECT.imx -auto -shutdown or brindlecast-cli\n";
    }

    // An unattended course needs no window: without a display it runs on Qt's offscreen
    // platform. False when the start must end because the window has nowhere to show.
    bool PreparePlatform(bool needsWindow)
    {
        if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || HasDisplay())
            return true;
        if (needsWindow) {
            SayNoDisplay();
            return false;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(KeepOnlySeriousQtMessages);
        return true;
    }

    // A project file that cannot be read at all ends the start, after its message.
    bool LoadOrEnd(MainWindow& form, const QString& path)
    {
        const Result<LoadedProject> loaded = form.openProjectFile(path);
        return loaded || loaded.error().code == ErrorCode::ProjectRefused;
    }

} // namespace

bool TakeStartCourse(MainWindow& form, const CommandLine& line, Dialogs& dialogs, bool headless)
{
    form.setProgressHidden(line.HideProgress);
    switch (line.code) {
    case kStartInteractive:
        form.showStartupTip();
        form.createProgressDialog();
        form.createAboutBox();
        form.createSplitterWindow();
        return true;
    case kStartWithProject:
        form.createProgressDialog();
        form.createAboutBox();
        form.createSplitterWindow();
        return LoadOrEnd(form, line.CommandLineFile);
    case kStartUnattended:
        if (!form.progressHidden())
            form.createProgressDialog();
        if (!LoadOrEnd(form, line.CommandLineFile))
            return false;
        form.startConversion();
        form.waitForConversion();
        if (line.ShutdownAfterRun)
            return false;
        if (headless) {
            SayNoDisplay();
            return false;
        }
        form.createAboutBox();
        form.createSplitterWindow();
        return true;
    case kStartMissingProject:
        dialogs.showMessage(line.CommandLineError);
        return false;
    }
    return false;
}

int RunBrindlecast(int argc, char* argv[])
{
    // A movie, project or log being replaced when the program is ended by a signal leaves no
    // hidden temporary file behind.
    fileio::removeTemporaryFilesOnTermination();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(PathText(argv[i]));
    const CommandLine line = ParseCommandLine(arguments);
    // Answered at once, without a window or a display.
    if (line.info != InfoRequest::None) {
        std::cout
            << (line.info == InfoRequest::Help ? UsageText() : VersionText() + u'\n').toStdString()
            << std::flush;
        return 0;
    }
    const bool needsWindow = line.code == kStartInteractive || line.code == kStartWithProject;
    if (!PreparePlatform(needsWindow))
        return 0;
    // The platform, its threads and the window's files take descriptors that, when missing,
    // end the process by a signal deep inside the libraries.
    if (const Result<void> enough
        = fileio::EnsureFreeDescriptors(kDescriptorsBesideThreads + QThread::idealThreadCount());
        !enough) {
        std::cerr << "brindlecast: " << enough.error().detail << '\n';
        return 0;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brindlecast"));
    QApplication::setApplicationVersion(ProgramVersion());
    QApplication::setWindowIcon(ProgramIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral(BRINDLECAST_APP_ID));
    const bool headless = IsHeadlessPlatform();
    if (headless && needsWindow) {
        SayNoDisplay();
        return 0;
    }
    // Without a display every message goes to standard error and nothing waits for an answer.
    std::unique_ptr<Dialogs> dialogs;
    if (headless) {
        qInstallMessageHandler(KeepOnlySeriousQtMessages);
        dialogs = std::make_unique<UnattendedDialogs>(std::cerr);
    } else
        dialogs = std::make_unique<QtDialogs>();

    try {
        MainWindow form(*dialogs);
        if (auto* shown = dynamic_cast<QtDialogs*>(dialogs.get()))
            shown->setOwner(&form);
        QObject::connect(&form, &MainWindow::endRequested, &application, &QApplication::quit,
            Qt::QueuedConnection);
        // Nobody sees the log without a display: the report goes where scripts read it.
        if (headless)
            QObject::connect(&form, &MainWindow::conversionFinished, [](const QString& report) {
                std::cout << PathBytes(
                    QString(report).replace(QLatin1String("\r\n"), QLatin1String("\n")))
                          << std::flush;
            });
        if (TakeStartCourse(form, line, *dialogs, headless)) {
            form.show();
            application.exec();
        }
    } catch (const std::exception& error) {
        dialogs->showMessage(QString::fromLocal8Bit(error.what()));
    }
    return 0;
}

} // namespace brindlecast::app
