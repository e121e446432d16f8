// TFormMain: the binding between the option controls, the image list and CurrentProject, and
// the modification check with its save question.
#include "app/paths/PathText.h"
#include "app/window/ColourSwatch.h"
#include "app/window/ImageListBox.h"
#include "app/window/PictureBox.h"
#include "app/window/ProjectFileNames.h"
#include "app/window/ProjectOptionsPanel.h"
#include "app/window/TFormMain.h"
#include "project/ProjectComparison.h"

#include <QListWidget>

namespace brindlecast::app
{

void TFormMain::ControlsToProject()
{
    OptionsPanel->ReadOptions(CurrentProject);
    CurrentProject.Images = ListBoxImageList->ImagePaths();
}

void TFormMain::ProjectToControls()
{
    LoadingProject = true;
    SetCaption();
    OptionsPanel->ShowOptions(CurrentProject);
    ListBoxImageList->clear();
    QStringList images;
    images.reserve(qsizetype(CurrentProject.Images.size()));
    for (const std::string& image : CurrentProject.Images)
        images.append(PathText(image));
    ListBoxImageList->addItems(images);
    ListBoxImageList->setCurrentRow(-1);
    // No entry is focused, so none is shown: a new or opened project never shows a picture of
    // the one before.
    ImagePreview->ShowBlank();
    UpdateCommandStates();
    LoadingProject = false;
}

void TFormMain::EditFrameRateChange()
{
    if (LoadingProject)
        return;
    ControlsToProject();
    UpdateCommandStates();
}

bool TFormMain::IsProjectModified()
{
    return brindlecast::IsProjectModified(CurrentProject, SavedProject);
}

int TFormMain::AskSaveChanges()
{
    switch (
        dialogs.askYesNoCancel(QStringLiteral("Do you want to save the changes you have made?"))) {
    case SaveAnswer::No:
        return 1;
    case SaveAnswer::Cancel:
        return -1;
    case SaveAnswer::Yes:
        break;
    }
    // The record is already current through the change handler.
    if (!HasProjectFile(CurrentProject.Name)) {
        const QString chosen = AskProjectFileName();
        if (chosen.isEmpty())
            return -1;
        CurrentProject.Name = PathBytes(chosen);
    }
    return SaveProjectFile(ProjectName()) ? 1 : -1;
}

void TFormMain::LabelBACKGROUND_COLORDblClick()
{
    if (!OptionsPanel->ColourPickable())
        return;
    const std::optional<QColor> chosen = dialogs.chooseColour(OptionsPanel->BackgroundColour());
    if (!chosen)
        return;
    OptionsPanel->SetBackgroundColour(*chosen);
    EditFrameRateChange();
}

} // namespace brindlecast::app
