#include "app/splitter/FrameTileWidgets.h"

#include <QMouseEvent>
#include <QPainter>

namespace brindlecast::app
{

FrameTilePanel::FrameTilePanel(int tag, QWidget* parent)
    : QWidget(parent)
    , Tag(tag)
{
}

void FrameTilePanel::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Colour);
}

bool FrameTilePanel::onAreaItself(const QMouseEvent* event) const
{
    // Presses on the picture and the caption reach the panel too, as they ignore them.
    const QPoint at = event->position().toPoint();
    return event->button() == Qt::LeftButton && rect().contains(at) && childAt(at) == nullptr;
}

void FrameTilePanel::mousePressEvent(QMouseEvent* event)
{
    pressed = onAreaItself(event);
}

void FrameTilePanel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed && onAreaItself(event);
    pressed = false;
    if (click)
        emit clicked(Tag);
}

FrameTilePicture::FrameTilePicture(int tag, const QImage& shown, QWidget* parent)
    : QWidget(parent)
    , Tag(tag)
    , picture(shown)
{
}

void FrameTilePicture::paintEvent(QPaintEvent*)
{
    if (!picture.isNull())
        QPainter(this).drawImage(0, 0, picture);
}

void FrameTilePicture::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked(Tag);
}

} // namespace brindlecast::app
