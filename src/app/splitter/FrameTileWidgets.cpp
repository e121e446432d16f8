/*
 * Implements a tile's two widgets, both tagged with the frame index they are given. The panel
 * paints the grey and a focus outline. A left press and release on its own area, or Enter, Return
 * or Space, becomes clicked, and bare arrow keys become arrowPressed. The picture paints its image
 * and turns a left double click into doubleClicked.
 */
#include "app/splitter/FrameTileWidgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace brindlecast::app
{

FrameTilePanel::FrameTilePanel(int tag, QWidget* parent)
    : QWidget(parent)
    , frameIndex(tag)
{
    // Both Tab and a click give the panel the keyboard focus.
    setFocusPolicy(Qt::StrongFocus);
}

void FrameTilePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kColour);
    // The style's dotted focus frame is lost on the grey: the selection colour shows.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
        // Inset so that the 3-pixel pen stays inside the panel instead of being clipped at its
        // edges.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void FrameTilePanel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Keypad keys still count as bare; any other modifier, such as Shift or Ctrl, passes the key
    // on.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit clicked(frameIndex);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        emit arrowPressed(frameIndex, key);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void FrameTilePanel::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Repaints to add or remove the focus outline.
    update();
}

void FrameTilePanel::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

bool FrameTilePanel::onAreaItself(const QMouseEvent* event) const
{
    // Presses on the picture and the caption reach the panel too, as they ignore them.
    const QPoint at = event->position().toPoint();
    // childAt is null only over the grey itself, not over the picture or the caption.
    return event->button() == Qt::LeftButton && rect().contains(at) && childAt(at) == nullptr;
}

void FrameTilePanel::mousePressEvent(QMouseEvent* event)
{
    pressed = onAreaItself(event);
}

void FrameTilePanel::mouseReleaseEvent(QMouseEvent* event)
{
    // Press and release must both land on the area, so a press dragged off the panel is no click;
    // pressed is cleared either way.
    const bool click = pressed && onAreaItself(event);
    pressed = false;
    if (click)
        emit clicked(frameIndex);
}

FrameTilePicture::FrameTilePicture(int tag, const QImage& shown, QWidget* parent)
    : QWidget(parent)
    , frameIndex(tag)
    , picture(shown)
{
}

void FrameTilePicture::paintEvent(QPaintEvent*)
{
    // A null image draws nothing, leaving the panel's grey visible.
    if (!picture.isNull())
        QPainter(this).drawImage(0, 0, picture);
}

void FrameTilePicture::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked(frameIndex);
}

} // namespace brindlecast::app
