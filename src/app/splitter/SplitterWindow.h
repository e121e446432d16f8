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
    void takePanelColours(const QPalette& colours);
    // Where the source's "..." dialog opens while the source box is empty.
    void setSourceFolder(const QString& folder);

    const std::vector<FrameTile>& frameTiles() const { return tileGrid->frameTiles(); }
    // Whether frames of the source are still being read.
    bool isLoadingFrames() const;

    void loadChosenGif();
    // Replaces the tiles with those of the file at `path`; they appear as the frames are read.
    void loadFrames(const QString& path);
    void saveTile(int index);
    // Starts writing every frame; splitAllFinished follows when the run has ended.
    void splitAll();
    bool isSplittingAll() const;
    ProgressDialog* splitAllProgress() const { return saver.progress; }

    QDockWidget* framesDock = nullptr;
    QDockWidget* sourceDock = nullptr;
    QScrollArea* framesScrollArea = nullptr;
    QScrollArea* sourceScrollArea = nullptr;
    ImagePathEdit* sourceEdit = nullptr;
    QPushButton* splitAllButton = nullptr;
    QCheckBox* autoAddCheck = nullptr;
    QCheckBox* showMessageCheck = nullptr;
    QCheckBox* autoNamingCheck = nullptr;

signals:
    // Every frame of the last load is shown (or the load failed).
    void framesLoaded();
    void splitAllFinished();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createSelectionControls();
    FrameSaveChoices saveChoices() const;
    void showLoadFailure(const QString& message);

    Dialogs& dialogs;
    FrameTileGrid* tileGrid = nullptr;
    GifFrameLoader* loader = nullptr;
    QString loadingPath;
    FrameSaver saver;
};

} // namespace brindlecast::app
