#pragma once

#include <QWidget>

class QLineEdit;

namespace brindlecast::app
{

class UpDownArrows;

// A whole-number edit: an edit box with up and down arrows glued to its right edge. The text is
// kept to the plain decimal form of an integer (anything else becomes "0"), the position stays
// within [minimum, maximum], and `changed` reports each new position once, whether it came from
// typing, pasting, the arrows, the arrow keys or `setPosition`. The sender of both events is the
// inner edit box.
class NumberEdit final : public QWidget
{
    Q_OBJECT
public:
    explicit NumberEdit(QWidget* parent = nullptr);

    int maximum() const;
    void setMaximum(int value);
    int minimum() const;
    void setMinimum(int value);
    int position() const;
    // Raises changed when the position this gives differs from the last one reported.
    void setPosition(int value);
    int increment() const;
    void setIncrement(int value);
    bool isControlEnabled() const;
    void setControlEnabled(bool enabled);

    // The position reported by the last changed; 0 before the first.
    int lastReportedPosition() const { return lastPosition; }

    virtual void notifyChanged(QObject* sender);
    virtual void notifyClicked(QObject* sender);

    QLineEdit* const editBox;
    UpDownArrows* const arrows;

signals:
    void changed(QObject* sender);
    void clicked(QObject* sender);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onTextChanged();
    void onBoxClicked();
    void showPosition();

    int lastPosition = 0;
};

} // namespace brindlecast::app
