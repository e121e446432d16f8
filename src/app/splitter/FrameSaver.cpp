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
    : Progress(new ProgressDialog(dialogsToAsk, window))
    , dialogs(dialogsToAsk)
    , addImageFile(std::move(addImage))
{
    SavePictureDialog.caption = QStringLiteral("Save As");
    SavePictureDialog.filters = NameFiltersFromPairs(QStringLiteral("GIF Image (*.gif)|*.gif"));
    SavePictureDialog.defaultSuffix = QStringLiteral("gif");
    SavePictureDialog.confirmOverwrite = true;
    SavePictureDialog.parent = window;
    Progress->setObjectName(QStringLiteral("SplitAllProgress"));
    // The splitter waits for the run: no new source or save while the frames are written.
    Progress->setWindowModality(Qt::WindowModal);
    // At once, so that a name dialog open meanwhile sees the cancel when it returns.
    connect(Progress, &ProgressDialog::cancelQuestionAnswered, this, [this](bool cancelled) {
        if (cancelled)
            cancel.request();
    });
    // Queued: the question's answer closes the progress dialog first.
    connect(
        Progress, &ProgressDialog::cancelQuestionAnswered, this,
        [this] {
            if (heldFrame && splitting)
                AnswerFrame(*std::exchange(heldFrame, std::nullopt));
        },
        Qt::QueuedConnection);
}

FrameSaver::~FrameSaver() = default;

QString FrameSaver::TargetName(const QString& defaultName, const FrameSaveChoices& choices)
{
    SavePictureDialog.fileName = defaultName;
    if (choices.autoNaming)
        return defaultName;
    return dialogs.saveFile(SavePictureDialog);
}

void FrameSaver::TileSave(const FrameToSave& frame, const FrameSaveChoices& choices)
{
    const QString chosen = TargetName(DefaultFrameFileName(frame.sourcePath, frame.index), choices);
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
        dialogs.showMessage(
            QStringLiteral("Image saved in ") + target + QStringLiteral(" successfully"));
}

void FrameSaver::SplitAll(const QString& sourcePath, const FrameSaveChoices& choices)
{
    if (splitting)
        return;
    splitting = true;
    splitSource = sourcePath;
    splitChoices = choices;
    summary.clear();
    splitFailed = false;
    heldFrame.reset();
    cancel.clear();
    // The run before this one has ended; its worker is gone or about to be.
    run = std::make_unique<FrameSplitRun>(sourcePath, cancel);
    connect(run.get(), &FrameSplitRun::frameRead, this, &FrameSaver::FrameRead);
    connect(run.get(), &FrameSplitRun::frameSaved, this,
        [this](int, const QString& target) { FrameSaved(target); });
    connect(run.get(), &FrameSplitRun::failed, this, [this](const QString& message) {
        splitFailed = true;
        dialogs.showMessage(message);
    });
    connect(run.get(), &FrameSplitRun::finished, this, &FrameSaver::SplitEnded);
    Progress->startProgress(100, percentText(0));
    run->start();
}

void FrameSaver::FrameRead(int index, int percent)
{
    Progress->stepProgress(percent, percentText(percent));
    // While the user is asked whether to cancel, the run waits with its next frame.
    if (Progress->Asking()) {
        heldFrame = index;
        return;
    }
    AnswerFrame(index);
}

void FrameSaver::AnswerFrame(int index)
{
    if (cancel.isRequested()) {
        run->stop();
        return;
    }
    const QString target = TargetName(
        DefaultFrameFileName(splitSource, index) + QStringLiteral(".gif"), splitChoices);
    // A cancel confirmed while the name was asked ends the run before this frame.
    if (cancel.isRequested()) {
        run->stop();
        return;
    }
    run->saveAs(index, target);
}

void FrameSaver::FrameSaved(const QString& target)
{
    if (splitChoices.addToProject)
        addImageFile(target);
    summary += target + QStringLiteral(" successfully saved.\r\n");
}

void FrameSaver::SplitEnded()
{
    // The run itself stays until the next one: it is still delivering this report.
    splitting = false;
    Progress->endProgress();
    // A failure was told on its own; a cancel still lists what was written.
    if (!splitFailed && !summary.isEmpty() && splitChoices.showMessage)
        dialogs.showMessage(summary);
    emit splitAllFinished();
}

} // namespace brindlecast::app
