#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace brindlecast::app
{

// Calls `onClick` when the left button is released over `widget`, which is how an edit box
// reports a click (QLineEdit has no click signal of its own). Owned by the widget.
class ClickNotifier final : public QObject
{
public:
    static void attach(QWidget* widget, std::function<void()> onClick);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ClickNotifier(QWidget* widget, std::function<void()> onClick);

    std::function<void()> notify;
};

} // namespace brindlecast::app
