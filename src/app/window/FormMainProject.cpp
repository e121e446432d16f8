// TFormMain: the project commands New, Open, Save, Save As and Exit, and the project file's
// reading and writing with their messages.
#include "app/paths/PathText.h"
#include "app/window/ProjectFileNames.h"
#include "app/window/ProjectOptionsPanel.h"
#include "app/window/RunPlace.h"
#include "app/window/TFormMain.h"
#include "app/window/UserHistory.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"

#include <QFileInfo>
#include <QMenu>

namespace brindlecast::app
{

// Reads the file into CurrentProject and SavedProject with LoadingProject raised, so
// EditFrameRateChange ignores any control change meanwhile. The project file and the recent list
// change only on success, while a message from LoadMessage is shown either way. The controls are
// not refreshed here, so callers follow with ProjectToControls.
Result<LoadedProject> TFormMain::LoadProjectFile(const QString& path)
{
    LoadingProject = true;
    Result<LoadedProject> loaded
        = brindlecast::LoadProjectFile(PathBytes(path), CurrentProject, SavedProject);
    LoadingProject = false;
    if (loaded)
        SetProjectFile(PathBytes(path));
    TitleMarked = false;
    if (const std::string& message = LoadMessage(loaded); !message.empty())
        dialogs.showMessage(PathText(message));
    if (loaded)
        RememberRecentProject(path);
    return loaded;
}

// On failure the error's detail is shown, and the project file, the output folder and the recent
// list keep their earlier values. Only a file that was written becomes the project file.
bool TFormMain::SaveProjectFile(const QString& path)
{
    const Result<void> written
        = brindlecast::SaveProjectFile(PathBytes(path), CurrentProject, SavedProject);
    if (!written) {
        dialogs.showMessage(PathText(written.error().detail));
        return false;
    }
    SetProjectFile(PathBytes(path));
    RememberRecentProject(path);
    return true;
}

// Besides the path, the options panel's output folder is derived from the file with
// OutputFolderOf. New passes an empty name here as well.
void TFormMain::SetProjectFile(const std::string& file)
{
    ProjectFile = file;
    OptionsPanel->SetOutputFolder(PathText(OutputFolderOf(file)));
}

// Returns an empty string when the dialog is cancelled, which callers test with isEmpty. Otherwise
// the name carries the project extension through WithProjectExtension.
QString TFormMain::AskProjectFileName()
{
    const QString chosen = AskForFile(
        ProjectFileDialog(QStringLiteral("Save Project As")), UserHistory::DialogFolder::Projects);
    return chosen.isEmpty() ? chosen : WithProjectExtension(chosen);
}

void TFormMain::RememberRecentProject(const QString& path)
{
    UserHistory::RememberProject(path);
    FillRecentProjectsMenu();
}

// Rebuilds the menu from UserHistory on every call. Each '&' in a path is doubled so that it shows
// literally rather than as a mnemonic, and the entry gets its position as mnemonic. For example, a
// third path "a&b.prj" becomes "&3 a&&b.prj" and shows as "3 a&b.prj".
void TFormMain::FillRecentProjectsMenu()
{
    MenuOpenRecent->clear();
    const QStringList projects = UserHistory::RecentProjects();
    for (int index = 0; index < projects.size(); ++index) {
        const QString shown
            = QString(projects[index]).replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* item
            = MenuOpenRecent->addAction(QStringLiteral("&%1 %2").arg(index + 1).arg(shown));
        item->setData(projects[index]);
        connect(item, &QAction::triggered, this,
            [this, path = projects[index]] { OpenRecentProject(path); });
    }
    MenuOpenRecent->setEnabled(!projects.isEmpty());
}

// A listed file that no longer exists is reported and dropped from the history instead of being
// loaded. The load's result is ignored, so ProjectToControls runs even after a failed read and
// shows whatever CurrentProject then holds.
void TFormMain::OpenRecentProject(const QString& path)
{
    if (ConversionRunning())
        return;
    // AskSaveChanges gives 1 when the user declined or the save succeeded. It gives -1 on cancel
    // or a failed save, which stops the command.
    if (IsProjectModified() && AskSaveChanges() != 1)
        return;
    if (!QFileInfo(path).isFile()) {
        dialogs.showMessage(QStringLiteral("Project File Not Found : ") + path);
        UserHistory::ForgetProject(path);
        FillRecentProjectsMenu();
        return;
    }
    (void)LoadProjectFile(path);
    ProjectToControls();
}

// Opens the dialog in the folder last used for this kind of file and remembers the chosen file's
// folder. A cancel leaves the history as it was.
QString TFormMain::AskForFile(FileDialogRequest request, UserHistory::DialogFolder folder)
{
    request.directory = UserHistory::LastFolder(folder);
    const QString chosen = dialogs.saveFile(request);
    if (!chosen.isEmpty())
        UserHistory::RememberFolderOf(folder, chosen);
    return chosen;
}

// Works the same way for opening files. When several files are chosen, only the first one's folder
// is remembered.
QStringList TFormMain::AskForFilesToOpen(
    FileDialogRequest request, UserHistory::DialogFolder folder, bool multiple)
{
    request.directory = UserHistory::LastFolder(folder);
    const QStringList chosen = dialogs.openFiles(request, multiple);
    if (!chosen.isEmpty())
        UserHistory::RememberFolderOf(folder, chosen.constFirst());
    return chosen;
}

// LoadingProject is raised before the save question, so control changes during saving or resetting
// are not written back into CurrentProject; the cancel path must lower it too. Setting
// SavedProject equal to the fresh project makes the new project count as unmodified.
void TFormMain::New1Click()
{
    if (ConversionRunning())
        return;
    LoadingProject = true;
    if (IsProjectModified() && AskSaveChanges() != 1) {
        LoadingProject = false;
        return;
    }
    CurrentProject = Project();
    SetProjectFile({});
    TitleMarked = false;
    SavedProject.AssignFrom(CurrentProject);
    ProjectToControls();
    LoadingProject = false;
}

void TFormMain::LoadProject1Click()
{
    if (ConversionRunning())
        return;
    if (IsProjectModified() && AskSaveChanges() != 1)
        return;
    const QStringList chosen = AskForFilesToOpen(ProjectFileDialog(QStringLiteral("Open Project")),
        UserHistory::DialogFolder::Projects, false);
    if (chosen.isEmpty())
        return;
    (void)LoadProjectFile(chosen.first());
    ProjectToControls();
}

// With a project file known, the controls are first written into CurrentProject so the file holds
// what is on screen. Without one this becomes Save As. The command states are refreshed in both
// cases.
void TFormMain::SaveProject1Click()
{
    if (HasProjectFile(CurrentProject.Name)) {
        ControlsToProject();
        SaveProjectFile(ProjectName());
    } else {
        SaveAs1Click();
    }
    UpdateCommandStates();
}

// The name is asked before anything changes, so a cancel leaves CurrentProject untouched. The
// chosen path becomes the project's name even if the write fails, and ProjectToControls then shows
// it in the caption.
void TFormMain::SaveAs1Click()
{
    const QString chosen = AskProjectFileName();
    if (chosen.isEmpty())
        return;
    ControlsToProject();
    CurrentProject.Name = PathBytes(chosen);
    SaveProjectFile(chosen);
    ProjectToControls();
}

void TFormMain::Exit1Click()
{
    // These checks are made here because endingWithoutSettings makes closeEvent skip its own save
    // question.
    if (ConversionRunning())
        return;
    if (IsProjectModified() && AskSaveChanges() != 1)
        return;
    // Exit ends without the close handling: the preference and the panel layout stay as the
    // last close left them.
    endingWithoutSettings = true;
    close();
}

} // namespace brindlecast::app
