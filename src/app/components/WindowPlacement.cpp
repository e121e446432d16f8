/*
 * Two helpers that move a top-level window by its frame geometry, which includes the title bar, so
 * the whole visible window is centred or kept on screen.
 */
#include "app/components/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace brindlecast::app
{

void CentreWindowOver(QWidget* window, const QWidget* over)
{
    QRect area;
    if (over != nullptr)
        area = over->window()->frameGeometry();
    else if (const QScreen* screen = window->screen())
        area = screen->availableGeometry();
    // With no owner window and no screen, there is no area, and the window stays where it is.
    if (area.isNull())
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

void KeepWindowOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    // For example, with an area from 0 to 1919 and an 800-wide frame at 1500, min(1500, 1120)
    // gives 1120. A frame wider than the area gets area.left().
    const int left
        = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    window->move(left, top);
}

} // namespace brindlecast::app
