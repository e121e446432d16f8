#pragma once

#include "app/dialogs/Dialogs.h"
#include "app/splitter/FrameSaver.h"
#include "app/splitter/FrameTileGrid.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QDockWidget;
class QPushButton;
class QScrollArea;

namespace brindlecast::app
{

class GifFrameLoader;
class ProgressDialog;
class ImagePathEdit;

// The "Split Animated Gif" window: one tile per frame of a GIF file, and the commands that
// write a frame, or all of them, as single-frame GIF files and add them to the project. It is
// made once and keeps its file, tiles and check boxes from one opening to the next. It reaches
// the project only through `addImageFile`. It never stays on top: its dialogs belong to it and
// come up in front of it.
class SplitterWindow final : public QDialog
{
    Q_OBJECT
public:
    SplitterWindow(Dialogs& dialogs, std::function<void(const QString&)> addImageFile,
        QWidget* parent = nullptr);

    // The tile area and the selection area take these background and text colours.
    void TakePanelColours(const QPalette& colours);
    // Where the source's "..." dialog opens while the source box is empty.
    void SetSourceFolder(const QString& folder);

    const std::vector<FrameTile>& FramePanels() const { return ScrollBoxTiles->FramePanels(); }
    // Whether frames of the source are still being read.
    bool LoadingFrames() const;

    void loadChosenGif();
    // Replaces the tiles with those of the file at `path`; they appear as the frames are read.
    void LoadFrames(const QString& path);
    void saveTile(int index);
    // Starts writing every frame; splitAllFinished follows when the run has ended.
    void splitAll();
    bool SplittingAll() const;
    ProgressDialog* SplitAllProgress() const { return saver.Progress; }

    QDockWidget* PanelIMAGE_FRAMES = nullptr;
    QDockWidget* PanelSELECT_IMAGE = nullptr;
    QScrollArea* ScrollBox = nullptr;
    QScrollArea* ScrollBoxOPT = nullptr;
    ImagePathEdit* ImgPathEditANIMATED_GIF = nullptr;
    QPushButton* ButtonSplitAll = nullptr;
    QCheckBox* CheckBoxAutoAdd = nullptr;
    QCheckBox* CheckBoxShowMsg = nullptr;
    QCheckBox* CheckBoxAutoNaming = nullptr;

signals:
    // Every frame of the last load is shown (or the load failed).
    void framesLoaded();
    void splitAllFinished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreateSelectionControls();
    FrameSaveChoices Choices() const;
    void LoadFailed(const QString& message);

    Dialogs& dialogs;
    FrameTileGrid* ScrollBoxTiles = nullptr;
    GifFrameLoader* loader = nullptr;
    QString loadingPath;
    FrameSaver saver;
};

} // namespace brindlecast::app
