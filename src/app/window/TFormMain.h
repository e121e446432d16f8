#pragma once

#include "app/dialogs/Dialogs.h"
#include "app/window/MainCommands.h"
#include "app/window/UserHistory.h"
#include "conversion/ConversionValidation.h"
#include "project/Project.h"
#include "project/ProjectFileReader.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QMainWindow>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

class QDockWidget;
class QLabel;
class QListWidget;
class QMenu;
class QScrollArea;
class QToolBar;

namespace brindlecast::app
{

class AboutBox;
class BackgroundLoader;
class ConversionRun;
class FlashPlayerWidget;
class ImageInfoPanel;
class ImageListBox;
class PictureBox;
class ProjectOptionsPanel;
class ProgressDialog;
class SplitterWindow;
class FileDropArea;
class TipsOnStartup;
enum class PictureKind;

// The main window: six panels, the menu bar, the toolbar and the status bar; it owns the
// project records, the command states and the user's preferences. Every question it asks goes
// through the dialogs it is given.
class TFormMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFormMain(Dialogs& dialogs, QWidget* parent = nullptr);
    ~TFormMain() override;

    // Program-wide state.
    bool ShowTipsOnStartup = true;
    bool HideProgress = false;
    int ResetMode = 0; // what SaveSettings resets: 0 nothing, 1 panels, 2 menus, 3 everything
    bool TitleMarked = false;
    bool LoadingProject = false;
    Project CurrentProject;
    Project SavedProject;
    // The time that stamps report lines.
    std::function<QDateTime()> Clock = [] { return QDateTime::currentDateTime(); };
    // Hands a movie to the desktop's program for it; false when none took it.
    std::function<bool(const QUrl&)> OpenWithDefaultViewer
        = [](const QUrl& movie) { return QDesktopServices::openUrl(movie); };

    // Re-evaluates every enable rule and the caption's modified mark.
    void UpdateCommandStates();
    // While a conversion runs, the commands that start a run or replace, reload or close the
    // project wait for it.
    bool ConversionRunning() const;

    // The binding between the controls and CurrentProject.
    void ControlsToProject();
    void ProjectToControls();
    void EditFrameRateChange();
    bool IsProjectModified();
    // 1 to go on (answered No, or Yes and saved), -1 to stop.
    int AskSaveChanges();

    // Project files. Loading fills both records when the file is accepted and shows the
    // outcome's message. Saving shows why a write failed and gives false then.
    Result<LoadedProject> LoadProjectFile(const QString& path);
    bool SaveProjectFile(const QString& path);

    // Validates the options and starts the project's packing mode on a worker thread; the
    // report reaches the log when the run has ended (conversionFinished).
    void StartConversion();
    // Serves the window's events until the current run, if any, has ended and reported.
    void WaitForConversion();

    // Image list: appends the path at the end and marks the project changed; the focused entry
    // and the panels stay as they are.
    void AddImageFile(const QString& path);
    void AddImages1Click();
    // One file dropped on the list: only GIF and JPEG file names are taken.
    void DropFileAreaDrop(const QString& fileName);
    void RemoveImages1Click();
    void DuplicateImage1Click();
    void SelectAllClick();
    void InvertSelectionClick();
    // Preview of the focused entry.
    void ListBoxImageListClick();
    // Inspect: the image information of the focused entry.
    void ListBoxImageListDblClick();
    void ListBoxImageListRightPress(bool onEntry);

    // Image information panel: shows the file's properties and picture and brings the panel to
    // the front; a file that cannot be read is named in a message and changes nothing.
    void ShowGifInfo(const QString& path);
    void ShowJpegInfo(const QString& path);

    // Output log: appends the report's lines, first emptying a log of more than 10000 lines.
    // `causes`, one per line where given, are what the message of a problem line names.
    void AppendRunReport(const QString& report, const QStringList& causes = {});
    void ViewOutputInfo1Click();
    void ViewOutputonDefaultViewer1Click();
    void SaveLog1Click();
    void ClearLog1Click();
    void FlashPlayerReadyStateChange(int state);

    // Settings.
    void LoadSettings();
    void SaveSettings();
    void ApplyThemeColours();

    // Command handlers.
    void New1Click();
    void LoadProject1Click();
    void SaveProject1Click();
    void SaveAs1Click();
    void Exit1Click();
    void ResetLayoutClick(int mode);
    void Help2Click();
    void WebPage1Click();
    void SpawnSession1Click();
    void About1Click();
    void Tipoftheday1Click();
    void SplitAnimatedGif1Click();
    void LabelBACKGROUND_COLORDblClick();

    // The tip at an ordinary start, when the preference is on: before any other window.
    void ShowStartupTip();
    // Windows created once by the start-up course that needs them.
    void CreateProgressDialog();
    void CreateAboutBox();
    void CreateSplitterWindow();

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

private:
    void CreatePanels();
    void CreateCommands();
    void CreateImageListPopup();
    void CreateLogPopup();
    void CreateStatusBar();
    void PlaceOnScreen();
    void HideOnDemandPanels();
    void ApplyRestoredPanelLayout();
    void SetCaption();
    // The file the project was last read from or saved to, empty for a new project: relative
    // output names are taken from its folder, where the Output dialog opens too, and no run
    // writes a movie over it.
    void SetProjectFile(const std::string& file);
    QString ProjectName() const;
    // The file name the save dialog gives, or empty when cancelled.
    QString AskProjectFileName();
    // A save or an open dialog that starts in the folder its kind was last used in and
    // remembers the folder chosen.
    QString AskForFile(FileDialogRequest request, UserHistory::DialogFolder folder);
    QStringList AskForFilesToOpen(
        FileDialogRequest request, UserHistory::DialogFolder folder, bool multiple);
    // File > Open Recent: the last projects opened or saved, newest first.
    void RememberRecentProject(const QString& path);
    void FillRecentProjectsMenu();
    void OpenRecentProject(const QString& path);
    void StoreMenuLayout();
    void RestoreMenuLayout(QByteArray layout);
    void ConnectRunDisplay(ConversionRun& shown);
    void ConversionFinished();
    void FocusOptionControl(FocusControl control);
    void ShowBlankPreview();
    // Reads the file's information and picture off the user-interface thread and shows them in
    // the image information panel; a file that cannot be read is named in a message.
    void Inspect(const QString& path, PictureKind kind);
    // The movie path of the log's current line; a problem line is shown in a message instead.
    std::optional<QString> CurrentLogMoviePath();
    void ReplaceFlashPlayer();

    Dialogs& dialogs;
    MainCommands commands;
    std::string ProjectFile;
    bool storeMenuLayout = true;
    bool endingWithoutSettings = false;
    // The panel layout the settings held, applied again once the window has its size.
    QByteArray restoredPanelLayout;
    bool panelSizesSettled = false;

    QDockWidget* dxDockPanelPREVIEW = nullptr;
    QDockWidget* dxDockPanelOPTIONS = nullptr;
    QDockWidget* dxDockPanelIMAGES = nullptr;
    QDockWidget* dxDockPanelGIF_INFO = nullptr;
    QDockWidget* dxDockPanelSWFOutput = nullptr;
    QDockWidget* dxDockPanelOutput = nullptr;
    PictureBox* ImagePreview = nullptr;
    // The latest picture asked for wins: a load the user has left behind shows nothing.
    BackgroundLoader* PreviewLoader = nullptr;
    BackgroundLoader* InfoLoader = nullptr;
    QScrollArea* ScrollBoxOptions = nullptr;
    QScrollArea* ScrollBoxInfo = nullptr;
    ImageInfoPanel* InfoPanel = nullptr;
    QScrollArea* ScrollBoxSWF = nullptr;
    // The area of ScrollBoxSWF the player sits in, as large as the movie needs.
    QWidget* SwfStage = nullptr;
    FlashPlayerWidget* FlashPlayer = nullptr;
    ImageListBox* ListBoxImageList = nullptr;
    QListWidget* ListBoxLogs = nullptr;
    QMenu* PopupMenuImageList = nullptr;
    QMenu* PopupMenuLOG = nullptr;
    QMenu* MenuOpenRecent = nullptr;
    QToolBar* ToolBarMain = nullptr;
    QLabel* StatusText = nullptr;
    AboutBox* aboutBox = nullptr;
    SplitterWindow* FormTOOLS1 = nullptr;
    ProjectOptionsPanel* OptionsPanel = nullptr;
    ProgressDialog* FormProgressBarPercent = nullptr;
    TipsOnStartup* VAQTip = nullptr;
    FileDropArea* DropFileArea = nullptr;
    // The latest run, kept until the next one starts or the window goes.
    std::unique_ptr<ConversionRun> conversionRun;
};

} // namespace brindlecast::app
