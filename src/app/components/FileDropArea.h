#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace brindlecast::app
{

// Makes a widget a target for files dragged from the desktop or a file manager: `fileDropped` is
// raised once per dropped local file, in the order of the drop, with its full path,
// right after the drop completes. What is
// dropped is not judged here; the handler accepts or refuses each name. Drags that carry no
// local file (the target's own item moves, web links) pass to the target unchanged, as does
// every other event, so a list keeps scrolling, selecting and reordering as before.
class FileDropArea final : public QObject
{
    Q_OBJECT
public:
    explicit FileDropArea(QObject* parent = nullptr);

    QWidget* targetControl() const { return target; }
    // Binds the area to `control` (a scroll area such as a list takes drops on its viewport);
    // a null control unbinds it.
    void setTargetControl(QWidget* control);

    virtual void notifyDropped(QObject* sender, const QString& fileName);

signals:
    void fileDropped(QObject* sender, const QString& fileName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QWidget* dropSurface(QWidget* control);
    void handleDroppedFiles(const QStringList& paths);

    QPointer<QWidget> target;
    QPointer<QWidget> surface;
};

} // namespace brindlecast::app
