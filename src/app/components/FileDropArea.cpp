/*
 * Accepts drags of local files onto one bound widget and reports each file through a signal.
 * setTargetControl installs an event filter on the surface that receives drops. The filter accepts
 * drags that carry local files, and on a drop it queues the paths for handleDroppedFiles, which
 * calls notifyDropped and so emits fileDropped. Everything else is passed through.
 */
#include "app/components/FileDropArea.h"

#include <QAbstractScrollArea>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace brindlecast::app
{
namespace
{

    // Only URLs that name local files count. A null payload, a payload without URLs, or one
    // holding only web links gives an empty list, which the filter treats as "not ours".
    QStringList localFiles(const QMimeData* data)
    {
        QStringList paths;
        if (data == nullptr || !data->hasUrls())
            return paths;
        for (const QUrl& url : data->urls()) {
            if (url.isLocalFile())
                paths << url.toLocalFile();
        }
        return paths;
    }

} // namespace

FileDropArea::FileDropArea(QObject* parent)
    : QObject(parent)
{
}

QWidget* FileDropArea::dropSurface(QWidget* control)
{
    // A list or other scroll area receives drag events on its viewport, not on the frame around
    // it.
    if (auto* scrollArea = qobject_cast<QAbstractScrollArea*>(control))
        return scrollArea->viewport();
    return control;
}

void FileDropArea::setTargetControl(QWidget* control)
{
    // The old surface must stop feeding this filter before rebinding; otherwise drops on it would
    // still be handled.
    if (surface != nullptr)
        surface->removeEventFilter(this);
    target = control;
    surface = control != nullptr ? dropSurface(control) : nullptr;
    if (surface == nullptr)
        return;
    // Both widgets must accept drops, or the drag events never reach the viewport.
    control->setAcceptDrops(true);
    surface->setAcceptDrops(true);
    surface->installEventFilter(this);
}

void FileDropArea::notifyDropped(QObject* sender, const QString& fileName)
{
    emit fileDropped(sender, fileName);
}

bool FileDropArea::eventFilter(QObject* watched, QEvent* event)
{
    // The filter may still be called for a widget that was unbound, so only the current surface is
    // served.
    if (watched != surface)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // Returning false lets the target handle its own drags, such as moving items within a
        // list.
        if (localFiles(drag->mimeData()).isEmpty())
            return false;
        // Accepting on every DragMove as well as on DragEnter keeps the cursor showing that a drop
        // is allowed.
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList paths = localFiles(drop->mimeData());
        if (paths.isEmpty())
            return false;
        drop->acceptProposedAction();
        // The handler may ask the user about a file; the file manager that dropped them should
        // not wait for that, so the names are handed over once the drop is complete.
        QMetaObject::invokeMethod(
            this, [this, paths] { handleDroppedFiles(paths); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return false;
    }
}

// Paths are reported one at a time, in the order of the drop, each with this area as sender.
void FileDropArea::handleDroppedFiles(const QStringList& paths)
{
    for (const QString& path : paths)
        notifyDropped(this, path);
}

} // namespace brindlecast::app
