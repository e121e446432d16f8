#include "app/splitter/FrameSaver.h"

#include "app/components/ProgressDialog.h"
#include "app/paths/PathText.h"
#include "app/splitter/FrameSplitRun.h"
#include "conversion/ImagePaths.h"
#include "conversion/RunProgress.h"
#include "imaging/GifFrameWriter.h"

namespace brindlecast::app
{
namespace
{

    QString percentText(int percent)
    {
        return QString::fromStdString(PercentText(percent, 100));
    }

} // namespace

QString DefaultFrameFileName(const QString& sourcePath, int index)
{
    return PathText(SplitFrameName(PathBytes(sourcePath), index + 1));
}

FrameSaver::FrameSaver(
    Dialogs& dialogsToAsk, std::function<void(const QString&)> addImage, QWidget* window)
    : progress(new ProgressDialog(dialogsToAsk, window))
    , dialogs(dialogsToAsk)
    , addImageFile(std::move(addImage))
{
    saveFrameDialog.caption = tr("Save As");
    saveFrameDialog.filters = NameFiltersFromPairs(tr("GIF Image (*.gif)|*.gif"));
    saveFrameDialog.defaultSuffix = QStringLiteral("gif");
    saveFrameDialog.confirmOverwrite = true;
    saveFrameDialog.parent = window;
    // The named file itself is never written: each frame adds "_F" and its number to the name.
    saveAllDialog = saveFrameDialog;
    saveAllDialog.caption = tr("Save All Frames As (name_F1.gif, name_F2.gif, ...)");
    saveAllDialog.confirmOverwrite = false;
    progress->setObjectName(QStringLiteral("SplitAllProgress"));
    // The splitter waits for the run: no new source or save while the frames are written.
    progress->setWindowModality(Qt::WindowModal);
    // At once, so that the worker stops before its next frame.
    connect(progress, &ProgressDialog::cancelQuestionAnswered, this, [this](bool cancelled) {
        if (cancelled)
            cancel.request();
    });
    // Queued: the question's answer closes the progress dialog first.
    connect(
        progress, &ProgressDialog::cancelQuestionAnswered, this,
        [this] {
            if (heldFrame && splitting)
                answerFrame(*std::exchange(heldFrame, std::nullopt));
        },
        Qt::QueuedConnection);
}

FrameSaver::~FrameSaver() = default;

QString FrameSaver::targetName(const QString& defaultName, const FrameSaveChoices& choices)
{
    saveFrameDialog.fileName = defaultName;
    if (choices.autoNaming)
        return defaultName;
    return dialogs.saveFile(saveFrameDialog);
}

void FrameSaver::saveTile(const FrameToSave& frame, const FrameSaveChoices& choices)
{
    const QString chosen = targetName(DefaultFrameFileName(frame.sourcePath, frame.index), choices);
    if (chosen.isEmpty())
        return;
    const QString target = PathText(WithoutExtension(PathBytes(chosen))) + QStringLiteral(".gif");
    const auto saved
        = imaging::saveGifFrame(PathBytes(frame.sourcePath), frame.index, PathBytes(target));
    if (!saved) {
        dialogs.showMessage(PathText(saved.error().detail));
        return;
    }
    if (choices.addToProject)
        addImageFile(target);
    if (choices.showMessage)
        dialogs.showMessage(tr("Image saved in ") + target + tr(" successfully"));
}

void FrameSaver::splitAll(const QString& sourcePath, const FrameSaveChoices& choices)
{
    if (splitting)
        return;
    // One question for all the frames. The suggestion is the source's own stem, which gives the
    // automatic names, unless the user names another folder or stem.
    QString base = sourcePath;
    if (!choices.autoNaming) {
        saveAllDialog.fileName = PathText(WithoutExtension(PathBytes(sourcePath)));
        base = dialogs.saveFile(saveAllDialog);
        if (base.isEmpty())
            return;
    }
    splitting = true;
    splitBase = base;
    splitChoices = choices;
    summary.clear();
    splitFailed = false;
    heldFrame.reset();
    cancel.clear();
    // The run before this one has ended; its worker is gone or about to be.
    run = std::make_unique<FrameSplitRun>(sourcePath, cancel);
    connect(run.get(), &FrameSplitRun::frameRead, this, &FrameSaver::onFrameRead);
    connect(run.get(), &FrameSplitRun::frameSaved, this,
        [this](int, const QString& target) { onFrameSaved(target); });
    connect(run.get(), &FrameSplitRun::failed, this, [this](const QString& message) {
        splitFailed = true;
        dialogs.showMessage(message);
    });
    connect(run.get(), &FrameSplitRun::finished, this, &FrameSaver::onSplitEnded);
    progress->startProgress(100, percentText(0));
    run->start();
}

void FrameSaver::onFrameRead(int index, int percent)
{
    progress->stepProgress(percent, percentText(percent));
    // While the user is asked whether to cancel, the run waits with its next frame.
    if (progress->isAsking()) {
        heldFrame = index;
        return;
    }
    answerFrame(index);
}

void FrameSaver::answerFrame(int index)
{
    if (cancel.isRequested()) {
        run->stop();
        return;
    }
    run->saveAs(index, DefaultFrameFileName(splitBase, index) + QStringLiteral(".gif"));
}

void FrameSaver::onFrameSaved(const QString& target)
{
    if (splitChoices.addToProject)
        addImageFile(target);
    summary += target + tr(" successfully saved.\r\n");
}

void FrameSaver::onSplitEnded()
{
    // The run itself stays until the next one: it is still delivering this report.
    splitting = false;
    progress->endProgress();
    // A failure was told on its own; a cancel still lists what was written.
    if (!splitFailed && !summary.isEmpty() && splitChoices.showMessage)
        dialogs.showMessage(summary);
    emit splitAllFinished();
}

} // namespace brindlecast::app
