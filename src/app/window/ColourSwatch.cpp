/*
 * Keeps the colour as the project's integer and repaints the label's Window role from it. The two
 * static functions unpack the low three bytes into a QColor and pack them back. Mouse and key
 * handlers both end in `doubleClicked`, and `paintEvent` draws a focus frame over the colour.
 */
#include "app/window/ColourSwatch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace brindlecast::app
{

ColourSwatch::ColourSwatch(QWidget* parent)
    : QLabel(parent)
{
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setToolTip(tr("Double-click, or press Space, to choose the movie's background colour"));
    setFocusPolicy(Qt::StrongFocus);
    resetCaption();
    // Applies the initial value 0, which is black.
    setColourValue(value);
}

void ColourSwatch::resetCaption()
{
    setText(QString(56, QLatin1Char(' ')));
}

void ColourSwatch::setColourValue(std::int32_t colour)
{
    value = colour;
    QPalette colours = palette();
    // The Window role is the one that autoFillBackground paints.
    colours.setColor(QPalette::Window, fromColourValue(colour));
    setPalette(colours);
}

QColor ColourSwatch::colour() const
{
    return fromColourValue(value);
}

void ColourSwatch::setColour(const QColor& colour)
{
    setColourValue(toColourValue(colour));
}

QColor ColourSwatch::fromColourValue(std::int32_t colour)
{
    const auto bits = static_cast<std::uint32_t>(colour);
    // 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF; the high byte is ignored.
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

std::int32_t ColourSwatch::toColourValue(const QColor& colour)
{
    // Alpha is not kept, so the high byte is always 0.
    return std::int32_t(std::uint32_t(colour.red()) | std::uint32_t(colour.green()) << 8
        | std::uint32_t(colour.blue()) << 16);
}

void ColourSwatch::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    // The base class still receives every double-click, whichever button made it.
    QLabel::mouseDoubleClickEvent(event);
}

void ColourSwatch::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // These keys return without reaching QLabel, so they do nothing but emit.
        emit doubleClicked();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void ColourSwatch::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // The frame sits 2 pixels inside the box frame; backgroundColor lets the style pick a focus
    // colour that shows against the swatch.
    focus.rect = contentsRect().adjusted(2, 2, -2, -2);
    focus.backgroundColor = colour();
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

} // namespace brindlecast::app
