/*
 * Turns a left-button release inside a widget into a callback. attach creates a notifier parented
 * to the widget, and the notifier installs itself as that widget's event filter. Because the
 * widget is its parent, the notifier lives and dies with it.
 */
#include "app/components/ClickNotifier.h"

#include <QMouseEvent>
#include <QWidget>

namespace brindlecast::app
{

ClickNotifier::ClickNotifier(QWidget* widget, std::function<void()> onClick)
    : QObject(widget)
    , notify(std::move(onClick))
{
    widget->installEventFilter(this);
}

void ClickNotifier::attach(QWidget* widget, std::function<void()> onClick)
{
    // Not leaked: the widget, as QObject parent, deletes the notifier.
    new ClickNotifier(widget, std::move(onClick));
}

bool ClickNotifier::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* widget = static_cast<QWidget*>(watched);
        // A release after dragging outside the widget's rectangle does not count as a click.
        if (mouse->button() == Qt::LeftButton
            && widget->rect().contains(mouse->position().toPoint()))
            notify();
    }
    // Returns false, so the widget still handles the event itself.
    return false;
}

} // namespace brindlecast::app
