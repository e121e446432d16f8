#pragma once

#include <QLabel>
#include <cstdint>

namespace brindlecast::app
{

// The background colour of the options panel: a label that shows only its colour (its caption
// is 56 blanks) and reports double-clicks. It takes the keyboard focus too, shows it, and
// reports Space and Enter as the double-click. It keeps the project's colour value as stored
// (0x00BBGGRR, red in the low byte), so that a value passes through the window unchanged.
class ColourSwatch final : public QLabel
{
    Q_OBJECT
public:
    explicit ColourSwatch(QWidget* parent = nullptr);

    std::int32_t colourValue() const { return value; }
    void setColourValue(std::int32_t colour);
    QColor colour() const;
    void setColour(const QColor& colour);
    // Sets the caption to its 56 blanks again.
    void resetCaption();

    static QColor fromColourValue(std::int32_t colour);
    static std::int32_t toColourValue(const QColor& colour);

signals:
    // A double-click, or Space or Enter while it has the focus.
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::int32_t value = 0;
};

} // namespace brindlecast::app
