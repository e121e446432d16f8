/*
 * Draws a frame over a scroll area while that area has keyboard focus. The frame is a child widget
 * of the area and watches the area's focus and resize events through an event filter.
 */
#include "app/components/FocusOutline.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>

namespace brindlecast::app
{

void FocusOutline::attachTo(QAbstractScrollArea* area)
{
    new FocusOutline(area);
}

FocusOutline::FocusOutline(QAbstractScrollArea* watchedArea)
    : QWidget(watchedArea)
    , area(watchedArea)
{
    setObjectName(QStringLiteral("FocusOutline"));
    // The frame lies over the whole area, so mouse clicks must pass through it to the list below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    area->installEventFilter(this);
}

bool FocusOutline::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        setGeometry(area->rect());
        // Raising puts the frame above the area's viewport, which is a sibling child drawn over it
        // otherwise.
        raise();
        show();
        break;
    case QEvent::FocusOut:
        hide();
        break;
    case QEvent::Resize:
        setGeometry(area->rect());
        break;
    default:
        break;
    }
    // The events are only observed, never consumed, so the area still handles its own focus and
    // resizing.
    return QWidget::eventFilter(watched, event);
}

void FocusOutline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    // A 2-pixel pen is centred on the line, so insetting by 1 keeps the whole frame inside the
    // widget.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace brindlecast::app
