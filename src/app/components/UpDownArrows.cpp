/*
 * Lays two auto-repeating arrow buttons over the widget's top and bottom halves; each click calls
 * stepBy. The bounds are limited to the signed 16-bit range when they are set. The position is
 * pulled within the bounds on every change, and only stepBy emits stepped.
 */
#include "app/components/UpDownArrows.h"

#include <QToolButton>
#include <algorithm>
#include <cstdint>
#include <limits>

namespace brindlecast::app
{
namespace
{

    int toInt16(int value)
    {
        // For example, 40000 becomes 32767 and -40000 becomes -32768.
        return std::clamp(value, int(std::numeric_limits<std::int16_t>::min()),
            int(std::numeric_limits<std::int16_t>::max()));
    }

    QToolButton* makeArrow(Qt::ArrowType arrow, QWidget* parent)
    {
        auto* button = new QToolButton(parent);
        button->setArrowType(arrow);
        // Holding an arrow repeats its clicked signal, so the position keeps stepping.
        button->setAutoRepeat(true);
        // Clicking an arrow leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    }

} // namespace

UpDownArrows::UpDownArrows(QWidget* parent)
    : QWidget(parent)
    , upButton(makeArrow(Qt::UpArrow, this))
    , downButton(makeArrow(Qt::DownArrow, this))
{
    resize(kDefaultWidth, 22);
    connect(upButton, &QToolButton::clicked, this, [this] { stepBy(+1); });
    connect(downButton, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

void UpDownArrows::setMinimum(int value)
{
    low = toInt16(value);
    // A narrowed range pulls the current position inside it.
    current = limited(current);
}

void UpDownArrows::setMaximum(int value)
{
    high = toInt16(value);
    current = limited(current);
}

void UpDownArrows::setPosition(int value)
{
    current = limited(value);
}

void UpDownArrows::stepBy(int direction)
{
    // The sum is worked out in long long because the increment is not limited: 32767 plus an
    // increment near INT_MAX would overflow an int.
    current = limited(static_cast<long long>(current) + static_cast<long long>(direction) * step);
    // This is emitted even when a bound kept the position from moving.
    emit stepped(current);
}

int UpDownArrows::limited(long long value) const
{
    // A range given upside down still limits to the two bounds.
    const long long lowest = std::min(low, high);
    const long long highest = std::max(low, high);
    // For example, with low 10 and high 0, a value of 15 becomes 10.
    return static_cast<int>(std::clamp(value, lowest, highest));
}

void UpDownArrows::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The odd pixel goes to the down arrow: a height of 23 gives 11 up and 12 down.
    const int upHeight = height() / 2;
    upButton->setGeometry(0, 0, width(), upHeight);
    downButton->setGeometry(0, upHeight, width(), height() - upHeight);
}

} // namespace brindlecast::app
