#pragma once

#include <QScrollArea>

namespace brindlecast::app
{

// A scroll area that scrolls only up and down: what it holds follows its width and is laid out
// afresh at each new width, and the area is never made narrower than what it holds needs, so
// that no control or wrapped caption is cut.
class VerticalScrollArea final : public QScrollArea
{
    Q_OBJECT
public:
    explicit VerticalScrollArea(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace brindlecast::app
