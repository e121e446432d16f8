#include "app/components/ContextMenuKey.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QShortcut>
#include <QWidget>

namespace brindlecast::app
{

void OpenContextMenuOnShiftF10(QWidget* widget)
{
    auto* shortcut = new QShortcut(
        QKeySequence(Qt::SHIFT | Qt::Key_F10), widget, nullptr, nullptr, Qt::WidgetShortcut);
    QObject::connect(shortcut, &QShortcut::activated, widget, [widget] {
        // Where the platform puts the Menu key's request: the text cursor or focused entry.
        const QPoint at = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
        QCoreApplication::sendEvent(widget, &request);
    });
}

} // namespace brindlecast::app
