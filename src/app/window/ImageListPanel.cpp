/*
 * Wires the image list box to a preview, an information panel and a popup menu, and turns the
 * list's gestures into the panel's work. The list box's chosen, inspectRequested, removeRequested
 * and rightPressed signals lead to previewing, inspecting, removing, or disabling the popup's
 * edits. Any focus or selection change raises chosenChanged, which sets the popup commands again
 * from the list. Pictures are decoded and inspected by two background loaders, each result handled
 * by a callback that draws on the panel's widgets, and showBlankPreview and forgetInformation
 * abandon a load still running. The panel keeps no copy of the paths: imagePaths reads them from
 * the list box, and each user change to the entries emits edited.
 */
#include "app/window/ImageListPanel.h"

#include "app/components/FileDropArea.h"
#include "app/dialogs/Dialogs.h"
#include "app/loading/BackgroundLoader.h"
#include "app/paths/CleanPathText.h"
#include "app/paths/PathText.h"
#include "app/window/ImageInfoPanel.h"
#include "app/window/ImageListBox.h"
#include "app/window/ImageListRules.h"
#include "app/window/PictureBox.h"
#include "app/window/PictureFile.h"
#include "app/window/PopupMenuItem.h"
#include "app/window/RememberingDialogs.h"

#include <QFileInfo>
#include <QMenu>
#include <QScrollArea>
#include <type_traits>
#include <variant>

namespace brindlecast::app
{
namespace
{

    // Describes the Add Image(s) file dialog: the picture filters with the all-pictures one
    // chosen, a picture preview, and gif as the default suffix.
    FileDialogRequest addImagesDialog()
    {
        FileDialogRequest request;
        request.caption = ImageListPanel::tr("Add Image(s)");
        request.filters = PictureNameFilters();
        request.selectedFilter = kAllPicturesFilter;
        request.defaultSuffix = QStringLiteral("gif");
        request.picturePreview = true;
        return request;
    }

} // namespace

// The list, the preview and the information box are made without a parent, for the window's dock
// panels to take; the loaders belong to the panel, and the popup belongs to the list box.
ImageListPanel::ImageListPanel(Dialogs& dialogsToUse, QObject* parent)
    : QObject(parent)
    , dialogs(dialogsToUse)
    , listBox(new ImageListBox)
    , previewBox(new PictureBox)
    , informationBox(new QScrollArea)
    , informationPanel(new ImageInfoPanel)
    , previewLoader(new BackgroundLoader(this))
    , informationLoader(new BackgroundLoader(this))
    , popup(new QMenu(listBox))
{
    setObjectName(QStringLiteral("ImageListPanel"));
    listBox->setObjectName(QStringLiteral("ListBoxImageList"));
    previewBox->setObjectName(QStringLiteral("ImagePreview"));
    // The panel sets the size; a large picture is cut, never a reason to grow.
    previewBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Under the ignored size policy this minimum keeps the preview from collapsing to nothing.
    previewBox->setMinimumSize(16, 16);
    previewLoader->setObjectName(QStringLiteral("PreviewLoader"));
    informationLoader->setObjectName(QStringLiteral("InfoLoader"));
    informationBox->setObjectName(QStringLiteral("ScrollBoxInfo"));
    // The information panel is stretched to the scroll area's size and scrolls only for what does
    // not fit.
    informationBox->setWidgetResizable(true);
    informationBox->setFrameShape(QFrame::NoFrame);
    informationBox->setWidget(informationPanel);

    popup->setObjectName(QStringLiteral("PopupMenuImageList"));
    viewImage = addPopupItem(popup, "ViewImage1", tr("&View Image"));
    popup->setDefaultAction(viewImage);
    popup->addSeparator();
    QAction* addImage = addPopupItem(popup, "AddImage1", tr("&Add Image"));
    removeImage = addPopupItem(popup, "RemoveImagePopup", tr("&Remove Image"));
    duplicateImage = addPopupItem(popup, "DuplicateImagePopup", tr("&Duplicate Image"));
    connect(viewImage, &QAction::triggered, this, &ImageListPanel::viewFocusedImage);
    connect(addImage, &QAction::triggered, this, &ImageListPanel::addImages);
    connect(removeImage, &QAction::triggered, this, &ImageListPanel::removeImages);
    connect(duplicateImage, &QAction::triggered, this, &ImageListPanel::duplicateImages);

    // The list box asks for the popup by signal with the point in viewport coordinates, which is
    // why the point is mapped through the viewport to the screen.
    listBox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(listBox, &QWidget::customContextMenuRequested, this,
        [this](QPoint at) { popup->popup(listBox->viewport()->mapToGlobal(at)); });
    connect(listBox, &ImageListBox::chosen, this, &ImageListPanel::previewFocusedImage);
    connect(listBox, &ImageListBox::inspectRequested, this, &ImageListPanel::inspectFocusedImage);
    connect(listBox, &ImageListBox::removeRequested, this, &ImageListPanel::removeImages);
    // A right press below the entries opens the popup over nothing: its edits have nothing to
    // act on until the popup closes.
    connect(listBox, &ImageListBox::rightPressed, this, [this](bool onEntry) {
        if (!onEntry) {
            removeImage->setEnabled(false);
            duplicateImage->setEnabled(false);
        }
    });
    // Closing the popup sets its edits again from the selection, which undoes the disabling done
    // for a press below the entries.
    connect(popup, &QMenu::aboutToHide, this, &ImageListPanel::updatePopupCommands);
    connect(listBox, &ImageListBox::entryMoved, this, &ImageListPanel::edited);
    // Both a current-row change and any selection-model change raise chosenChanged, so the popup
    // commands and the window's commands track the list however it changed.
    connect(listBox, &QListWidget::currentRowChanged, this, &ImageListPanel::chosenChanged);
    connect(listBox->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &ImageListPanel::chosenChanged);
    connect(this, &ImageListPanel::chosenChanged, this, &ImageListPanel::updatePopupCommands);

    // Each dropped file name goes through takeDroppedFile, which checks its kind before adding it.
    auto* dropArea = new FileDropArea(this);
    dropArea->setTargetControl(listBox);
    connect(dropArea, &FileDropArea::fileDropped, this,
        [this](QObject*, const QString& fileName) { takeDroppedFile(fileName); });
    // The list starts with no focused entry, so View Image starts disabled.
    listBox->setCurrentRow(-1);
    updatePopupCommands();
}

std::vector<std::string> ImageListPanel::imagePaths() const
{
    return listBox->imagePaths();
}

// Clears and refills the list in one addItems call, each path turned into display text by
// PathText; no edited is emitted, since showing a project is not a user change.
void ImageListPanel::showImages(const std::vector<std::string>& images)
{
    listBox->clear();
    QStringList entries;
    entries.reserve(qsizetype(images.size()));
    for (const std::string& image : images)
        entries.append(PathText(image));
    listBox->addItems(entries);
    listBox->setCurrentRow(-1);
    previewBox->showBlank();
    updatePopupCommands();
}

bool ImageListPanel::hasSelectedEntries() const
{
    return listBox->hasSelectedEntries();
}

// Choosing nothing or cancelling returns before any signal; each chosen path is cleaned before it
// is appended, and edited is emitted before imagesAdded.
void ImageListPanel::addImages()
{
    const QStringList chosen
        = askFilesToOpen(dialogs, addImagesDialog(), UserHistory::DialogFolder::Images, true);
    if (chosen.isEmpty())
        return;
    QStringList cleaned;
    for (const QString& path : chosen)
        cleaned << CleanPathText(path);
    listBox->appendEntries(cleaned);
    emit edited();
    emit imagesAdded();
    // Shown in front now: the arrow keys go on through the pictures just added.
    listBox->setFocus(Qt::OtherFocusReason);
}

// The path goes into the list as given; takeDroppedFile cleans its path before calling this.
void ImageListPanel::addImage(const QString& path)
{
    listBox->addItem(path);
    emit edited();
}

void ImageListPanel::takeDroppedFile(const QString& fileName)
{
    // A file of unrecognised kind, or a folder, is refused with a message naming it; nothing is
    // added and edited is not emitted.
    if (PictureKindOf(fileName) == PictureKind::Other || QFileInfo(fileName).isDir()) {
        dialogs.showMessage(
            tr("You can add only gif, jpg, png or webp formatted images!\r\nFile : ") + fileName);
        return;
    }
    addImage(CleanPathText(fileName));
}

// With nothing selected this returns without asking; otherwise nothing is removed unless the user
// confirms.
void ImageListPanel::removeImages()
{
    if (!listBox->hasSelectedEntries())
        return;
    if (!dialogs.confirm(tr("Are You Sure To Remove the Selected Files ?")))
        return;
    // The list may have changed while the question was up.
    if (!listBox->hasSelectedEntries()) {
        dialogs.showMessage(tr("Please select Images to be removed."));
    } else {
        // The remembered focus is fitted into the list that is left: for instance, index 3 with
        // three entries left falls outside, so the last entry, row 2, is selected.
        const std::optional<int> remembered = listBox->removeSelectedEntries();
        // Any load still running for an entry that may be gone is abandoned before the preview is
        // blanked.
        showBlankPreview();
        emit edited();
        if (remembered)
            listBox->selectOnly(EntryToSelectAfterRemoval(*remembered, listBox->count()));
    }
    // Runs whether or not anything was removed, so the preview and the commands show the list as
    // it stands after the question.
    previewFocusedImage();
    emit chosenChanged();
}

// The copies go to the end of the list; the focus is left where the list box keeps it.
void ImageListPanel::duplicateImages()
{
    listBox->duplicateSelectedEntries();
    emit edited();
}

void ImageListPanel::selectAll()
{
    listBox->selectAll();
}

void ImageListPanel::invertSelection()
{
    listBox->invertSelection();
}

// View Image needs only a focused entry, which may be unselected; Remove and Duplicate need at
// least one selected entry.
void ImageListPanel::updatePopupCommands()
{
    viewImage->setEnabled(listBox->currentRow() >= 0);
    // However the popup is opened, by the mouse or from the keyboard, its edits follow the
    // selection.
    removeImage->setEnabled(listBox->hasSelectedEntries());
    duplicateImage->setEnabled(listBox->hasSelectedEntries());
}

void ImageListPanel::previewFocusedImage()
{
    preview(false);
}

void ImageListPanel::viewFocusedImage()
{
    preview(true);
}

// Without a focused entry the preview is blanked and any load abandoned; otherwise chosenChanged
// is raised, and a file of unrecognised kind leaves the preview as it was, with no load started.
void ImageListPanel::preview(bool explainInMessage)
{
    const QListWidgetItem* focused = listBox->currentItem();
    if (focused == nullptr) {
        showBlankPreview();
        return;
    }
    emit chosenChanged();
    const QString path = focused->text();
    const PictureKind kind = PictureKindOf(path);
    if (kind == PictureKind::Other)
        return;
    // A photo is decoded at the size the preview can show, not at its own.
    const QSize fit = previewBox->isVisible() ? previewBox->size() : QSize();
    // The first callable does the decoding and captures only values; the second receives its
    // result and updates the preview, and only View Image also names a failure in a message.
    previewLoader->start<Result<LoadedPicture>>(
        [path, kind, fit](const BackgroundLoader::Load&) { return LoadPicture(path, kind, fit); },
        [this, explainInMessage](const Result<LoadedPicture>& picture) {
            if (picture) {
                previewBox->showPicture(picture.value());
                return;
            }
            // No picture of another entry stays beside the one that failed.
            previewBox->showProblem(PathText(picture.error().detail));
            if (explainInMessage)
                dialogs.showMessage(PathText(picture.error().detail));
        });
}

void ImageListPanel::showBlankPreview()
{
    previewLoader->abandon();
    previewBox->showBlank();
}

void ImageListPanel::forgetInformation()
{
    informationLoader->abandon();
    informationPanel->showNothing();
}

// Nothing happens without a focused entry or for a file of unrecognised kind, and no message is
// shown in either case.
void ImageListPanel::inspectFocusedImage()
{
    const QListWidgetItem* focused = listBox->currentItem();
    if (focused == nullptr)
        return;
    const PictureKind kind = PictureKindOf(focused->text());
    if (kind != PictureKind::Other)
        inspect(focused->text(), kind);
}

// On success the variant's alternative picks the panel method: GIF, JPEG and PNG by type, and any
// other alternative goes to the WebP view. informationShown follows only a success, so a failed
// read brings nothing to the front.
void ImageListPanel::inspect(const QString& path, PictureKind kind)
{
    informationLoader->start<Result<InspectedPicture>>(
        [path, kind](const BackgroundLoader::Load&) { return InspectPicture(path, kind); },
        [this, path](const Result<InspectedPicture>& inspected) {
            if (!inspected) {
                dialogs.showMessage(PathText(inspected.error().detail));
                return;
            }
            const InspectedPicture& shown = inspected.value();
            std::visit(
                [&](const auto& info) {
                    using Info = std::decay_t<decltype(info)>;
                    if constexpr (std::is_same_v<Info, imaging::GifInfo>)
                        informationPanel->showGifInfo(path, info, shown.picture);
                    else if constexpr (std::is_same_v<Info, imaging::JpegInfo>)
                        informationPanel->showJpegInfo(path, info, shown.picture);
                    else if constexpr (std::is_same_v<Info, imaging::PngInfo>)
                        informationPanel->showPngInfo(path, info, shown.picture);
                    else
                        informationPanel->showWebpInfo(path, info, shown.picture);
                },
                shown.info);
            emit informationShown();
        });
}

} // namespace brindlecast::app
