#pragma once

#include <QObject>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QScrollArea;

namespace brindlecast::app
{

class BackgroundLoader;
class Dialogs;
class ImageInfoPanel;
class ImageListBox;
class PictureBox;
enum class PictureKind;

// The image list with its edits, its popup menu and the files dropped on it, the preview of
// the focused entry and the image information panel. It changes no project: `edited` tells
// that the user changed the list. The window docks the three widgets it makes.
class ImageListPanel final : public QObject
{
    Q_OBJECT
public:
    explicit ImageListPanel(Dialogs& dialogs, QObject* parent = nullptr);

    ImageListBox* list() const { return listBox; }
    PictureBox* preview() const { return previewBox; }
    QScrollArea* information() const { return informationBox; }

    std::vector<std::string> imagePaths() const;
    // Replaces the entries; none is focused, so the preview shows nothing of a project before.
    void showImages(const std::vector<std::string>& images);
    // Whether the edits of the selection have something to act on.
    bool hasSelectedEntries() const;

public slots:
    // Asks for pictures and appends them, leaving the focused entry where it was; the list
    // takes the keyboard focus.
    void addImages();
    // Appends one file at the end; the focused entry and the panels stay as they are.
    void addImage(const QString& path);
    void removeImages();
    void duplicateImages();
    void selectAll();
    void invertSelection();
    // The preview shows the focused entry's picture, or why it cannot: browsing the list asks
    // nothing.
    void previewFocusedImage();
    // View Image: as previewFocusedImage, and a picture that cannot be shown is also named in a
    // message.
    void viewFocusedImage();
    // The image information panel shows the focused entry's properties and picture.
    void inspectFocusedImage();
    // The information panel shows no file, and an inspection still running is dropped.
    void forgetInformation();

signals:
    // The user changed the entries or their order.
    void edited();
    // The focus or the selection changed: what the commands act on.
    void chosenChanged();
    // Pictures were added by the Add dialog: the list comes to the front.
    void imagesAdded();
    // The information panel has something new to show: it comes to the front.
    void informationShown();

private:
    void takeDroppedFile(const QString& fileName);
    void preview(bool explainInMessage);
    void showBlankPreview();
    void updatePopupCommands();
    // Reads the file's information and picture off the user-interface thread and shows them;
    // a file that cannot be read is named in a message.
    void inspect(const QString& path, PictureKind kind);

    Dialogs& dialogs;
    ImageListBox* const listBox;
    PictureBox* const previewBox;
    QScrollArea* const informationBox;
    ImageInfoPanel* const informationPanel;
    // The latest picture asked for wins: a load the user has left behind shows nothing.
    BackgroundLoader* const previewLoader;
    BackgroundLoader* const informationLoader;
    QMenu* const popup;
    QAction* viewImage = nullptr;
    QAction* removeImage = nullptr;
    QAction* duplicateImage = nullptr;
};

} // namespace brindlecast::app
