#pragma once

#include "app/window/MainCommands.h"
#include "app/window/WindowLayout.h"
#include "base/Result.h"
#include "project/ProjectFileReader.h"

#include <QDateTime>
#include <QMainWindow>
#include <functional>
#include <memory>

class QDockWidget;
class QLabel;
class QScrollArea;
class QToolBar;

namespace brindlecast::app
{

class AboutBox;
class ConversionRun;
class Dialogs;
class ImageListPanel;
class OutputLogPanel;
class ProjectDocument;
class ProjectOptionsPanel;
class RecentProjectsMenu;
class ProgressDialog;
class SplitterWindow;
class TipsOnStartup;

// The main window: it makes the commands, menus, toolbar, panels and status bar, and connects
// the parts that do the work (project document, image list, options, output log, layout, run).
// Every question goes through the dialogs it is given.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(Dialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Reads a project file and shows it; the outcome's message has been shown.
    Result<LoadedProject> openProjectFile(const QString& path);
    // Appends pictures to the image list, as the Add command does with the chosen files.
    void addPictures(const QStringList& paths);
    // Runs go without the progress dialog and its steps.
    void setProgressHidden(bool hidden);
    bool progressHidden() const { return progressIsHidden; }
    // The time that stamps report lines.
    void setClock(std::function<QDateTime()> clock);

    // The tip at an ordinary start, when the preference is on: before any other window.
    void showStartupTip();
    // Windows created once by the start-up course that needs them.
    void createProgressDialog();
    void createAboutBox();
    void createSplitterWindow();

    // Serves the window's events until the current run, if any, has ended and reported.
    void waitForConversion();
    // While a conversion runs, the commands that start a run or replace, reload or close the
    // project wait for it.
    bool isConverting() const;

public slots:
    // Validates the options and starts the project's packing mode on a worker thread; the
    // report reaches the log when the run has ended (conversionFinished). Returns whether a run
    // started.
    bool startConversion();

signals:
    // The application should end (after the close handling or Exit).
    void endRequested();
    // The run has reached image `position` (from 0) and shows it, unless progress is hidden.
    void progressStep(int position);
    // A run has ended and its report (lines ending in "\r\n") is in the log.
    void conversionFinished(const QString& report);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void newProject();
    void openProject();
    void openRecentProject(const QString& path);
    void saveProject();
    void saveProjectAs();
    void exitProgram();
    void resetLayout(WindowLayout::Reset reset);
    void splitAnimatedGif();
    void chooseBackgroundColour();
    void showHelp();
    void showWebPage();
    void spawnSession();
    void showAbout();
    void showTipOfTheDay();

private:
    void createPanels();
    void createCommands();
    void createMenus();
    void createToolBar();
    void connectCommands();
    // Re-evaluates every enable rule and the caption's modified mark.
    void updateCommandStates();
    // The binding between the controls and the project's current record.
    void showProject();
    void showSavedProject();
    void takeEdits();
    void readControls();
    void setCaption();
    void showOutputFolder();
    void applyThemeColours();
    void showPanelInFront(QDockWidget* panel);
    void connectRunDisplay(ConversionRun& shown);
    void finishConversion();

    Dialogs& dialogs;
    MainCommands commands;
    ProjectDocument* const document;
    ImageListPanel* const images;
    OutputLogPanel* const logs;
    ProjectOptionsPanel* options = nullptr;
    WindowLayout* layout = nullptr;
    // While the controls are being filled from the record, their changes are not the user's.
    bool showingProject = false;
    bool titleMarked = false;
    bool progressIsHidden = false;
    // Exit asked about unsaved changes before it closes the window.
    bool changesAlreadyAnswered = false;
    std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };

    QDockWidget* previewPanel = nullptr;
    QDockWidget* optionsPanel = nullptr;
    QDockWidget* imagesPanel = nullptr;
    QDockWidget* informationPanel = nullptr;
    QDockWidget* moviePanel = nullptr;
    QDockWidget* logPanel = nullptr;
    QScrollArea* optionsBox = nullptr;
    RecentProjectsMenu* recentProjects = nullptr;
    QToolBar* toolBar = nullptr;
    QLabel* statusText = nullptr;
    TipsOnStartup* tips = nullptr;
    AboutBox* aboutBox = nullptr;
    SplitterWindow* splitterWindow = nullptr;
    ProgressDialog* progressDialog = nullptr;
    // The latest run, kept until the next one starts or the window goes.
    std::unique_ptr<ConversionRun> conversionRun;
};

} // namespace brindlecast::app
