// TFormMain: the project commands New, Open, Save, Save As and Exit, and the project file's
// reading and writing with their messages.
#include "app/paths/PathText.h"
#include "app/window/ProjectFileNames.h"
#include "app/window/TFormMain.h"
#include "project/ProjectFileReader.h"
#include "project/ProjectFileWriter.h"

namespace brindlecast::app
{

ProjectLoadOutcome TFormMain::LoadProjectFile(const QString& path)
{
    LoadingProject = true;
    const ProjectLoadOutcome outcome
        = ::LoadProjectFile(PathBytes(path), CurrentProject, SavedProject);
    LoadingProject = false;
    if (outcome.accepted())
        ProjectFile = PathBytes(path);
    TitleMarked = false;
    if (!outcome.message.empty())
        dialogs.showMessage(kApplicationTitle, PathText(outcome.message));
    return outcome;
}

bool TFormMain::SaveProjectFile(const QString& path)
{
    const FileWriteResult written
        = ::SaveProjectFile(PathBytes(path), CurrentProject, SavedProject);
    if (!written)
        dialogs.showMessage(kApplicationTitle, PathText(written.error));
    else
        ProjectFile = PathBytes(path);
    return written.ok();
}

QString TFormMain::AskProjectFileName()
{
    const QString chosen = dialogs.saveFile(ProjectFileDialog(QStringLiteral("Save Project As")));
    return chosen.isEmpty() ? chosen : WithProjectExtension(chosen);
}

void TFormMain::New1Click()
{
    if (ConversionRunning())
        return;
    LoadingProject = true;
    if (IsProjectModified() && AskSaveChanges() != 1) {
        LoadingProject = false;
        return;
    }
    CurrentProject = TBrindlecast();
    ProjectFile.clear();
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
    const QStringList chosen
        = dialogs.openFiles(ProjectFileDialog(QStringLiteral("Open Project")), false);
    if (chosen.isEmpty())
        return;
    (void)LoadProjectFile(chosen.first());
    ProjectToControls();
}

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
