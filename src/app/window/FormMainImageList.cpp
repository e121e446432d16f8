// TFormMain: the image list's commands and gestures, the preview of the focused entry and the
// image information panel.
#include "app/loading/BackgroundLoader.h"
#include "app/paths/PathText.h"
#include "app/window/ImageInfoPanel.h"
#include "app/window/ImageListBox.h"
#include "app/window/ImageListRules.h"
#include "app/window/PictureBox.h"
#include "app/window/PictureFile.h"
#include "app/window/TFormMain.h"
#include "app/window/UserHistory.h"

#include <QDockWidget>
#include <QFileInfo>
#include <QMenu>

namespace brindlecast::app
{
namespace
{

    FileDialogRequest AddImagesDialog()
    {
        // This is the request for Add Image(s): picture name filters, all pictures chosen first,
        // gif as the default suffix and a picture preview.
        FileDialogRequest request;
        request.caption = QStringLiteral("Add Image(s)");
        request.filters = PictureNameFilters();
        request.selectedFilter = kAllPicturesFilter;
        request.defaultSuffix = QStringLiteral("gif");
        request.picturePreview = true;
        return request;
    }

    void showPanelInFront(QDockWidget* panel)
    {
        // Showing alone would leave a panel tabbed behind another out of sight, so it is raised as
        // well.
        panel->show();
        panel->raise();
    }

} // namespace

void TFormMain::CreateImageListPopup()
{
    MainCommands& c = commands;
    // The actions are stored in commands so the rest of the window can enable them. View Image is
    // the default action.
    PopupMenuImageList = new QMenu(this);
    PopupMenuImageList->setObjectName(QStringLiteral("PopupMenuImageList"));
    c.ViewImage1 = PopupMenuImageList->addAction(QStringLiteral("&View Image"));
    c.ViewImage1->setObjectName(QStringLiteral("ViewImage1"));
    PopupMenuImageList->setDefaultAction(c.ViewImage1);
    PopupMenuImageList->addSeparator();
    c.AddImage1 = PopupMenuImageList->addAction(QStringLiteral("&Add Image"));
    c.AddImage1->setObjectName(QStringLiteral("AddImage1"));
    c.RemoveImagePopup = PopupMenuImageList->addAction(QStringLiteral("&Remove Image"));
    c.RemoveImagePopup->setObjectName(QStringLiteral("RemoveImagePopup"));
    c.DuplicateImagePopup = PopupMenuImageList->addAction(QStringLiteral("&Duplicate Image"));
    c.DuplicateImagePopup->setObjectName(QStringLiteral("DuplicateImagePopup"));

    connect(c.ViewImage1, &QAction::triggered, this, &TFormMain::ListBoxImageListClick);
    connect(c.AddImage1, &QAction::triggered, this, &TFormMain::AddImages1Click);
    connect(c.RemoveImagePopup, &QAction::triggered, this, &TFormMain::RemoveImages1Click);
    connect(c.DuplicateImagePopup, &QAction::triggered, this, &TFormMain::DuplicateImage1Click);

    ListBoxImageList->setContextMenuPolicy(Qt::CustomContextMenu);
    // The request gives a point in the viewport's coordinates, and popup needs a global one.
    connect(ListBoxImageList, &QWidget::customContextMenuRequested, this, [this](QPoint at) {
        PopupMenuImageList->popup(ListBoxImageList->viewport()->mapToGlobal(at));
    });
    // Gestures on the list go to the same handlers as the commands. Delete goes through
    // RemoveImages1Click, with its enabled check and its confirmation.
    connect(ListBoxImageList, &ImageListBox::Click, this, &TFormMain::ListBoxImageListClick);
    connect(ListBoxImageList, &ImageListBox::DblClick, this, &TFormMain::ListBoxImageListDblClick);
    connect(ListBoxImageList, &ImageListBox::DeletePressed, this, &TFormMain::RemoveImages1Click);
    connect(ListBoxImageList, &ImageListBox::RightPressed, this,
        &TFormMain::ListBoxImageListRightPress);
    // Moving an entry is followed by EditFrameRateChange, as every other change to the list is.
    connect(ListBoxImageList, &ImageListBox::EntryMoved, this, &TFormMain::EditFrameRateChange);
}

void TFormMain::AddImageFile(const QString& path)
{
    // The splitter window calls this back with each path it hands over.
    ListBoxImageList->addItem(path);
    EditFrameRateChange();
}

void TFormMain::AddImages1Click()
{
    const QStringList chosen
        = AskForFilesToOpen(AddImagesDialog(), UserHistory::DialogFolder::Images, true);
    // An empty list means nothing was chosen, and then the list stays as it was.
    if (chosen.isEmpty())
        return;
    // Appending leaves the focused entry where it was.
    ListBoxImageList->AppendEntries(chosen);
    EditFrameRateChange();
    // The Images panel is brought to the front so the added entries are seen.
    showPanelInFront(dxDockPanelIMAGES);
}

void TFormMain::DropFileAreaDrop(const QString& fileName)
{
    // A name of another kind and a folder are both turned away with the same message.
    if (PictureKindOf(fileName) == PictureKind::Other || QFileInfo(fileName).isDir()) {
        dialogs.showMessage(
            QStringLiteral("You can add only gif or jpg formatted images!\r\nFile : ") + fileName);
        return;
    }
    ListBoxImageList->addItem(fileName);
    EditFrameRateChange();
}

void TFormMain::RemoveImages1Click()
{
    // This checks the main RemoveImages1 command, even when called from the popup or the Delete
    // key, so all three obey one enabled state.
    if (!commands.RemoveImages1->isEnabled())
        return;
    // The confirmation comes before the check for chosen entries, so answering no returns without
    // any refresh.
    if (!dialogs.confirm(QStringLiteral("Are You Sure To Remove the Selected Files ?")))
        return;
    if (!ListBoxImageList->HasChosenEntries()) {
        dialogs.showMessage(QStringLiteral("Please select Images to be removed."));
    } else {
        // When an index is given back, it and the new count decide which single entry is selected
        // next.
        const std::optional<int> remembered = ListBoxImageList->RemoveSelectedEntries();
        // The focused entry may be gone, so the preview is blanked before the list is refreshed.
        ShowBlankPreview();
        EditFrameRateChange();
        if (remembered)
            ListBoxImageList->SelectOnly(
                EntryToSelectAfterRemoval(*remembered, ListBoxImageList->count()));
    }
    // Both branches end by showing the now-focused entry and refreshing the commands.
    ListBoxImageListClick();
    UpdateCommandStates();
}

void TFormMain::DuplicateImage1Click()
{
    ListBoxImageList->DuplicateSelectedEntries();
    EditFrameRateChange();
}

void TFormMain::SelectAllClick()
{
    ListBoxImageList->selectAll();
}

void TFormMain::InvertSelectionClick()
{
    ListBoxImageList->InvertSelection();
}

void TFormMain::ListBoxImageListClick()
{
    // The focused entry is used, not the selection, so with several selected only one is
    // previewed.
    const QListWidgetItem* focused = ListBoxImageList->currentItem();
    if (focused == nullptr) {
        ShowBlankPreview();
        return;
    }
    // The commands are refreshed only when an entry is focused. A null entry just blanks the
    // preview.
    UpdateCommandStates();
    const QString path = focused->text();
    const PictureKind kind = PictureKindOf(path);
    // An entry of another kind leaves the preview as it was.
    if (kind == PictureKind::Other)
        return;
    // A photo is decoded at the size the preview can show, not at its own.
    const QSize fit = ImagePreview->isVisible() ? ImagePreview->size() : QSize();
    // The path, kind and size are copied into the work, so the load reads no widgets. The second
    // function receives the result.
    PreviewLoader->start<Result<LoadedPicture>>(
        [path, kind, fit](const BackgroundLoader::Load&) { return LoadPicture(path, kind, fit); },
        [this](const Result<LoadedPicture>& picture) {
            if (!picture)
                dialogs.showMessage(PathText(picture.error().detail));
            else
                ImagePreview->ShowPicture(picture.value());
        });
}

void TFormMain::ShowBlankPreview()
{
    // The pending preview load is abandoned before the picture is cleared.
    PreviewLoader->abandon();
    ImagePreview->ShowBlank();
}

void TFormMain::ListBoxImageListDblClick()
{
    const QListWidgetItem* focused = ListBoxImageList->currentItem();
    if (focused == nullptr)
        return;
    // Only GIF and JPEG entries open their information. Others do nothing.
    switch (PictureKindOf(focused->text())) {
    case PictureKind::Gif:
        ShowGifInfo(focused->text());
        break;
    case PictureKind::Jpeg:
        ShowJpegInfo(focused->text());
        break;
    case PictureKind::Other:
        break;
    }
}

void TFormMain::ListBoxImageListRightPress(bool onEntry)
{
    // Remove and Duplicate in the popup are enabled only when the right press landed on an entry.
    commands.RemoveImagePopup->setEnabled(onEntry);
    commands.DuplicateImagePopup->setEnabled(onEntry);
}

void TFormMain::ShowGifInfo(const QString& path)
{
    Inspect(path, PictureKind::Gif);
}

void TFormMain::ShowJpegInfo(const QString& path)
{
    Inspect(path, PictureKind::Jpeg);
}

void TFormMain::Inspect(const QString& path, PictureKind kind)
{
    // This uses InfoLoader, apart from PreviewLoader, so an information load and a preview load
    // each run on their own.
    InfoLoader->start<Result<InspectedPicture>>(
        [path, kind](const BackgroundLoader::Load&) { return InspectPicture(path, kind); },
        [this, path](const Result<InspectedPicture>& inspected) {
            if (!inspected) {
                dialogs.showMessage(PathText(inspected.error().detail));
                return;
            }
            const InspectedPicture& shown = inspected.value();
            // The information is either GIF or JPEG, and the variant picks which panel method
            // shows it.
            if (const auto* gif = std::get_if<imaging::GifInfo>(&shown.info))
                InfoPanel->ShowGifInfo(path, *gif, shown.picture);
            else
                InfoPanel->ShowJpegInfo(
                    path, std::get<imaging::JpegInfo>(shown.info), shown.picture);
            // The information panel is hidden at start-up and shown only once it is filled.
            showPanelInFront(dxDockPanelGIF_INFO);
        });
}

} // namespace brindlecast::app
