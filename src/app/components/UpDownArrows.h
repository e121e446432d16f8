#pragma once

#include <QWidget>

class QToolButton;

namespace brindlecast::app
{

// A pair of up and down arrows holding a whole-number position within [minimum, maximum]. The
// values are signed 16-bit numbers, as in the arrow controls the program's projects were made
// with; anything outside that range is limited to it.
class UpDownArrows final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDefaultWidth = 16;

    explicit UpDownArrows(QWidget* parent);

    int minimum() const { return low; }
    void setMinimum(int value);
    int maximum() const { return high; }
    void setMaximum(int value);
    int increment() const { return step; }
    void setIncrement(int value) { step = value; }

    int position() const { return current; }
    // Takes the nearest bound for a value outside [minimum, maximum].
    void setPosition(int value);
    // One click of an arrow: `direction` +1 up, -1 down, by `increment`, without wrapping.
    void stepBy(int direction);

    QToolButton* const upButton;
    QToolButton* const downButton;

signals:
    // An arrow or arrow key moved the position.
    void stepped(int position);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int limited(long long value) const;

    int low = 0;
    int high = 100;
    int step = 1;
    int current = 0;
};

} // namespace brindlecast::app
