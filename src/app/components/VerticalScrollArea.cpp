#include "app/components/VerticalScrollArea.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>

namespace brindlecast::app
{

VerticalScrollArea::VerticalScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->installEventFilter(this);
}

bool VerticalScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // Form layouts keep the height their wrapped captions needed at an earlier width: at a new
    // width they would give those captions too few lines and cut them.
    if (watched == viewport() && event->type() == QEvent::Resize && widget() != nullptr) {
        for (QLayout* layout : widget()->findChildren<QLayout*>())
            layout->invalidate();
    }
    return QScrollArea::eventFilter(watched, event);
}

QSize VerticalScrollArea::minimumSizeHint() const
{
    QSize least = QScrollArea::minimumSizeHint();
    if (const QWidget* held = widget()) {
        // Room for the scroll bar too: a short area shows it.
        const int width = held->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width()
            + 2 * frameWidth();
        least.setWidth(qMax(least.width(), width));
    }
    return least;
}

} // namespace brindlecast::app
