#pragma once

#include <QWidget>

class QAbstractScrollArea;

namespace brindlecast::app
{

// A frame in the selection colour over a list or scroll area while it has the keyboard focus:
// such an area shows no focus of its own while it has no focused entry (an empty list) or
// none at all (a scroll area), so Tab would seem to lose the focus there. Owned by the area.
class FocusOutline final : public QWidget
{
    Q_OBJECT
public:
    static void attachTo(QAbstractScrollArea* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    explicit FocusOutline(QAbstractScrollArea* area);

    QAbstractScrollArea* const area;
};

} // namespace brindlecast::app
