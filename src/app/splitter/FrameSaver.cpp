#include "app/splitter/FrameSaver.h"

#include "app/paths/PathText.h"
#include "app/window/TFormMain.h"
#include "conversion/ImagePaths.h"
#include "imaging/GifFrameWriter.h"

namespace brindlecast::app
{

QString DefaultFrameFileName(const QString& sourcePath, int index)
{
    return PathText(SplitFrameName(PathBytes(sourcePath), index + 1));
}

FrameSaver::FrameSaver(Dialogs& dialogsToAsk, std::function<void(const QString&)> addImage)
    : dialogs(dialogsToAsk)
    , addImageFile(std::move(addImage))
{
    SavePictureDialog.caption = QStringLiteral("Save As");
    SavePictureDialog.filters = NameFiltersFromPairs(QStringLiteral("GIF Image (*.gif)|*.gif"));
    SavePictureDialog.defaultSuffix = QStringLiteral("gif");
    SavePictureDialog.confirmOverwrite = true;
}

QString FrameSaver::TargetName(const QString& defaultName, const FrameSaveChoices& choices)
{
    SavePictureDialog.fileName = defaultName;
    if (choices.autoNaming)
        return defaultName;
    return dialogs.saveFile(SavePictureDialog);
}

bool FrameSaver::SaveFrame(int index, const QString& sourcePath, const QString& targetPath)
{
    const auto saved = imaging::saveGifFrame(PathBytes(sourcePath), index, PathBytes(targetPath));
    if (!saved)
        dialogs.showMessage(kApplicationTitle, PathText(saved.error()));
    return saved.ok();
}

void FrameSaver::TileSave(const FrameToSave& frame, const FrameSaveChoices& choices)
{
    const QString chosen = TargetName(DefaultFrameFileName(frame.sourcePath, frame.index), choices);
    if (chosen.isEmpty())
        return;
    const QString target = PathText(WithoutExtension(PathBytes(chosen))) + QStringLiteral(".gif");
    if (!SaveFrame(frame.index, frame.sourcePath, target))
        return;
    if (choices.addToProject)
        addImageFile(target);
    if (choices.showMessage)
        dialogs.showMessage(kApplicationTitle,
            QStringLiteral("Image saved in ") + target + QStringLiteral(" successfully"));
}

void FrameSaver::SplitAll(const std::vector<FrameToSave>& frames, const FrameSaveChoices& choices)
{
    QString summary;
    for (const FrameToSave& frame : frames) {
        const QString target = TargetName(
            DefaultFrameFileName(frame.sourcePath, frame.index) + QStringLiteral(".gif"), choices);
        if (target.isEmpty())
            continue;
        if (!SaveFrame(frame.index, frame.sourcePath, target))
            return;
        if (choices.addToProject)
            addImageFile(target);
        summary += target + QStringLiteral(" successfully saved.\r\n");
    }
    if (!summary.isEmpty() && choices.showMessage)
        dialogs.showMessage(kApplicationTitle, summary);
}

} // namespace brindlecast::app
