#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace brindlecast::app
{

// Calls `onEnter` when Enter (of either kind) is pressed in `widget`, which takes the key, so
// that a list's Enter can do what its double-click does. Owned by the widget.
class EnterNotifier final : public QObject
{
public:
    static void attach(QWidget* widget, std::function<void()> onEnter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EnterNotifier(QWidget* widget, std::function<void()> onEnter);

    std::function<void()> notify;
};

} // namespace brindlecast::app
