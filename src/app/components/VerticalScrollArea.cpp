#include "app/components/VerticalScrollArea.h"

#include <QScrollBar>

namespace brindlecast::app
{

VerticalScrollArea::VerticalScrollArea(QWidget* parent)
    : QScrollArea(parent)
{
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
