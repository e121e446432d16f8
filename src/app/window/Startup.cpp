#include "app/window/Startup.h"

#include "app/dialogs/QtDialogs.h"
#include "app/dialogs/UnattendedDialogs.h"
#include "app/paths/PathText.h"
#include "app/window/CommandIcons.h"
#include "app/window/CommandLine.h"
#include "app/window/MainWindow.h"
#include "app/window/ProgramInfo.h"
#include "app/window/Translations.h"
#include "conversion/RunExitStatus.h"
#include "fileio/FreeDescriptors.h"
#include "fileio/TemporaryFileRegistry.h"
#include "player/PoolThreads.h"

#include <QApplication>
#include <QThread>
#include <iostream>
#include <memory>
#include <new>
#include <vector>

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

    // The display's platforms in the order Qt would try them, then the offscreen one, for a
    // display that cannot be reached: cron jobs and ssh sessions carry stale DISPLAY and
    // WAYLAND_DISPLAY values.
    QByteArray PlatformsFallingBackToOffscreen()
    {
        QByteArray platforms;
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            platforms += "wayland;";
        if (!qEnvironmentVariableIsEmpty("DISPLAY"))
            platforms += "xcb;";
        return platforms + "offscreen";
    }

    // An unattended course needs no window: without a display, or with one that cannot be
    // reached, it runs on Qt's offscreen platform. False when the start must end because the
    // window has nowhere to show.
    bool PreparePlatform(bool needsWindow)
    {
        if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            return true;
        if (HasDisplay()) {
            if (!needsWindow) {
                qputenv("QT_QPA_PLATFORM", PlatformsFallingBackToOffscreen());
                // Qt's remarks on the display it could not reach are no failure of the run.
                qInstallMessageHandler(KeepOnlySeriousQtMessages);
            }
            return true;
        }
        if (needsWindow) {
            SayNoDisplay();
            return false;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(KeepOnlySeriousQtMessages);
        return true;
    }

    // A project file that cannot be read at all ends the start, after its message.
    bool LoadOrEnd(const Result<LoadedProject>& loaded)
    {
        return loaded || loaded.error().code == ErrorCode::ProjectRefused;
    }

    // The report lines of a finished run, for scripts, and the run's exit status.
    int PrintReport(const QString& report)
    {
        std::vector<std::string> lines;
        for (const QString& line : report.split(QLatin1String("\r\n"), Qt::SkipEmptyParts)) {
            lines.push_back(PathBytes(line));
            std::cout << lines.back() << '\n';
        }
        if (!std::cout.flush()) {
            std::cerr << "brindlecast: could not write to standard output\n";
            return kExitErrorLines;
        }
        return RunExitStatus(lines);
    }

    // Converts the loaded project as Start Conversion does and waits for the end; gives the
    // exit status of the run, kExitUsage when the options are refused.
    int ConvertUnattended(MainWindow& form)
    {
        // A run that never reports did not write its movie.
        int status = kExitErrorLines;
        const QMetaObject::Connection reported
            = QObject::connect(&form, &MainWindow::conversionFinished,
                [&status](const QString& report) { status = PrintReport(report); });
        if (!form.startConversion()) {
            QObject::disconnect(reported);
            return kExitUsage;
        }
        form.waitForConversion();
        QObject::disconnect(reported);
        return status;
    }

} // namespace

StartOutcome TakeStartCourse(
    MainWindow& form, const CommandLine& line, Dialogs& dialogs, bool headless)
{
    form.setProgressHidden(line.hideProgress);
    switch (line.code) {
    case kStartInteractive:
        form.showStartupTip();
        form.createProgressDialog();
        form.createAboutBox();
        form.createSplitterWindow();
        return { true, kExitSuccess };
    case kStartWithProject: {
        form.createProgressDialog();
        form.createAboutBox();
        form.createSplitterWindow();
        const bool loaded = LoadOrEnd(form.openProjectFile(line.projectFile));
        return { loaded, loaded ? kExitSuccess : kExitUsage };
    }
    case kStartWithPictures:
        form.createProgressDialog();
        form.createAboutBox();
        form.createSplitterWindow();
        form.addPictures(line.pictures);
        return { true, kExitSuccess };
    case kStartUnattended: {
        if (!form.progressHidden())
            form.createProgressDialog();
        const Result<LoadedProject> loaded = form.openProjectFile(line.projectFile);
        if (!LoadOrEnd(loaded))
            return { false, kExitUsage };
        // A refused project is not converted: the window's defaults are not what was asked.
        const int status = loaded ? ConvertUnattended(form) : kExitUsage;
        if (line.shutdownAfterRun)
            return { false, status };
        if (headless) {
            SayNoDisplay();
            return { false, status };
        }
        form.createAboutBox();
        form.createSplitterWindow();
        return { true, status };
    }
    case kStartMissingProject:
        dialogs.showMessage(line.projectFileError);
        return { false, kExitUsage };
    }
    return { false, kExitUsage };
}

namespace
{

    int RunProgram(int argc, char* argv[])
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
                << (line.info == InfoRequest::Help ? UsageText() : VersionText()).toStdString()
                << std::flush;
            return 0;
        }
        const bool needsWindow = line.code == kStartInteractive || line.code == kStartWithProject
            || line.code == kStartWithPictures;
        if (!PreparePlatform(needsWindow))
            return 0;
        // The platform, its threads and the window's files take descriptors that, when missing,
        // end the process by a signal deep inside the libraries.
        if (const Result<void> enough = fileio::EnsureFreeDescriptors(
                kDescriptorsBesideThreads + QThread::idealThreadCount());
            !enough) {
            std::cerr << "brindlecast: " << enough.error().detail << '\n';
            return kExitErrorLines;
        }
        // The run, the loads and the picture conversions need threads: without one the program
        // ends here rather than wait for a thread that never comes.
        if (!player::StartPoolThreadsForTheWholeRun()) {
            std::cerr
                << "brindlecast: no thread can be started (the system's limit on processes or "
                   "memory is reached)\n";
            return kExitErrorLines;
        }

        QApplication application(argc, argv);
        QApplication::setApplicationName(QStringLiteral("brindlecast"));
        QApplication::setApplicationVersion(ProgramVersion());
        InstallTranslations(application);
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
            const StartOutcome start = TakeStartCourse(form, line, *dialogs, headless);
            if (start.interactive) {
                form.show();
                application.exec();
            }
            return start.exitStatus;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& error) {
            dialogs->showMessage(QString::fromLocal8Bit(error.what()));
            return kExitErrorLines;
        }
    }

} // namespace

int RunBrindlecast(int argc, char* argv[])
{
    fileio::endForWantOfMemoryWhenUncaught("brindlecast");
    try {
        return RunProgram(argc, argv);
    } catch (const std::bad_alloc&) {
        return fileio::endForWantOfMemory("brindlecast");
    }
}

} // namespace brindlecast::app
