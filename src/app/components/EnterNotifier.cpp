/*
 * Turns an Enter or Return key press in one widget into a callback, through an event filter that
 * the widget owns.
 */
#include "app/components/EnterNotifier.h"

#include <QKeyEvent>
#include <QWidget>

namespace brindlecast::app
{

EnterNotifier::EnterNotifier(QWidget* widget, std::function<void()> onEnter)
    : QObject(widget)
    , notify(std::move(onEnter))
{
    widget->installEventFilter(this);
}

void EnterNotifier::attach(QWidget* widget, std::function<void()> onEnter)
{
    // Parenting the notifier to the widget makes the widget delete it, so no pointer is kept here.
    new EnterNotifier(widget, std::move(onEnter));
}

bool EnterNotifier::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only the keypad flag is allowed, since keypad Enter carries it; Shift+Enter, Ctrl+Enter and
    // the like pass through.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        || key->modifiers() & ~Qt::KeypadModifier)
        return false;
    notify();
    // Consuming the key keeps the widget from handling it as well.
    return true;
}

} // namespace brindlecast::app
