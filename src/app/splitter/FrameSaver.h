#pragma once

#include "app/dialogs/Dialogs.h"

#include <QString>
#include <functional>
#include <vector>

namespace brindlecast::app
{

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
// save dialog unless naming is automatic, and hands every written file to the project. Every
// frame is read afresh from the source, so a file is made from what is on disk at that moment.
class FrameSaver
{
public:
    FrameSaver(Dialogs& dialogs, std::function<void(const QString&)> addImageFile);

    // One tile's frame; the chosen name's extension becomes ".gif".
    void TileSave(const FrameToSave& frame, const FrameSaveChoices& choices);
    // Every frame in turn; a cancelled dialog skips its frame, a failed write ends the run.
    void SplitAll(const std::vector<FrameToSave>& frames, const FrameSaveChoices& choices);

    // The dialog's settings; the file name is set for every frame.
    FileDialogRequest SavePictureDialog;

private:
    // The name to write, or empty when the dialog was cancelled.
    QString TargetName(const QString& defaultName, const FrameSaveChoices& choices);
    // Writes frame `index` of the source, or nothing when the source has no such frame; false
    // after telling the user why reading or writing failed.
    bool SaveFrame(int index, const QString& sourcePath, const QString& targetPath);

    Dialogs& dialogs;
    std::function<void(const QString&)> addImageFile;
};

} // namespace brindlecast::app
