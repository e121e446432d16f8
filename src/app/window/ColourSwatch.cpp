#include "app/window/ColourSwatch.h"

#include <QMouseEvent>

namespace brindlecast::app
{

ColourSwatch::ColourSwatch(QWidget* parent)
    : QLabel(parent)
{
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setToolTip(QStringLiteral("Double-click to choose the movie's background colour"));
    resetCaption();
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
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

std::int32_t ColourSwatch::toColourValue(const QColor& colour)
{
    return std::int32_t(std::uint32_t(colour.red()) | std::uint32_t(colour.green()) << 8
        | std::uint32_t(colour.blue()) << 16);
}

void ColourSwatch::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

} // namespace brindlecast::app
