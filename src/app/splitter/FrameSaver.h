#pragma once

#include "app/dialogs/Dialogs.h"
#include "app/window/CancelRequest.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace brindlecast::app
{

class FrameSplitRun;
class ProgressDialog;

// The splitter's default name of frame `index` (from 0), without extension: the source path
// without its extension (from the last dot of the file name) followed by "_F" and index + 1.
QString DefaultFrameFileName(const QString& sourcePath, int index);

// What the splitter's check boxes say about saving.
struct FrameSaveChoices {
    bool addToProject = true;
    bool showMessage = false;
    bool autoNaming = false;
};

// A frame as a tile offers it for saving.
struct FrameToSave {
    int index = 0;
    QString sourcePath;
};

// Writes chosen frames of a GIF file as single-frame GIF files, asking for names through the
// save dialog unless naming is automatic, and hands every written file to the project. Its
// dialogs belong to `window`, the splitter, so they come up in front of it.
class FrameSaver final : public QObject
{
    Q_OBJECT
public:
    FrameSaver(Dialogs& dialogs, std::function<void(const QString&)> addImageFile, QWidget* window);
    ~FrameSaver() override;

    // One tile's frame, read afresh from the source; the chosen name's extension becomes ".gif".
    void saveTile(const FrameToSave& frame, const FrameSaveChoices& choices);
    // Every frame of the source in turn. Unless naming is automatic, one save dialog first asks
    // for the folder and the stem that every frame's name starts with (cancelled, nothing runs
    // and splitAllFinished does not follow). The source is read once, on a worker, while a
    // progress dialog over the window offers Cancel; a failure ends the run. The summary of the
    // written files comes at the end, also after a cancel.
    void splitAll(const QString& sourcePath, const FrameSaveChoices& choices);
    bool isSplittingAll() const { return splitting; }

    ProgressDialog* const progress;

signals:
    void splitAllFinished();

private:
    // The name to write, or empty when the dialog was cancelled.
    QString targetName(const QString& defaultName, const FrameSaveChoices& choices);
    void onFrameRead(int index, int percent);
    void answerFrame(int index);
    void onFrameSaved(const QString& target);
    void onSplitEnded();

    Dialogs& dialogs;
    std::function<void(const QString&)> addImageFile;
    // The dialogs' settings: one tile's, whose file name is set for every tile, and Split All's.
    FileDialogRequest saveFrameDialog;
    FileDialogRequest saveAllDialog;
    CancelRequest cancel;
    std::unique_ptr<FrameSplitRun> run;
    bool splitting = false;
    // The path whose stem, with "_F" and the number, names every frame of the run.
    QString splitBase;
    FrameSaveChoices splitChoices;
    QString summary;
    bool splitFailed = false;
    // A frame whose name waits until the question about cancelling is answered.
    std::optional<int> heldFrame;
};

} // namespace brindlecast::app
