#include "app/components/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace brindlecast::app
{

void CentreWindowOver(QWidget* window, const QWidget* over)
{
    QRect area;
    if (over != nullptr)
        area = over->window()->frameGeometry();
    else if (const QScreen* screen = window->screen())
        area = screen->availableGeometry();
    if (area.isNull())
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

} // namespace brindlecast::app
