#include "app/window/PictureBox.h"

#include <QPainter>

namespace brindlecast::app
{
namespace
{

    // Delays under 2 hundredths of a second are shown as 10, as web browsers show them, so
    // that a GIF without delays neither races nor freezes the window.
    int frameDelayMs(const imaging::GifFrame& frame)
    {
        const int hundredths = frame.graphicControl ? frame.graphicControl->delay : 0;
        return (hundredths < 2 ? 10 : hundredths) * 10;
    }

    constexpr int kBlankSide = 16;

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    clock.setSingleShot(true);
    connect(&clock, &QTimer::timeout, this, &PictureBox::showNextFrame);
}

void PictureBox::showBlank()
{
    clock.stop();
    gif.reset();
    composer.reset();
    current = QImage();
    problemText.clear();
    updateGeometry();
    update();
}

void PictureBox::showProblem(const QString& text)
{
    showBlank();
    problemText = text;
}

void PictureBox::showPicture(const LoadedPicture& picture)
{
    showBlank();
    if (!picture.gif) {
        current = picture.still;
    } else if (!picture.gif->frames.empty()) {
        auto made = imaging::GifAnimationComposer::create(picture.gif->screen);
        if (made) {
            gif = picture.gif;
            composer.emplace(std::move(made).value());
            showGifFrame(0);
        }
    }
    updateGeometry();
    update();
}

void PictureBox::showNextFrame()
{
    if (!gif)
        return;
    std::size_t next = frameIndex + 1;
    if (next == gif->frames.size()) {
        // A new loop starts on a clear screen.
        composer.emplace(imaging::GifAnimationComposer::create(gif->screen).value());
        next = 0;
    }
    showGifFrame(next);
    update();
}

void PictureBox::showGifFrame(std::size_t index)
{
    frameIndex = index;
    const imaging::GifFrame& frame = gif->frames[index];
    current = ToQImage(composer->compose(frame));
    if (gif->frames.size() > 1)
        clock.start(frameDelayMs(frame));
}

QSize PictureBox::sizeHint() const
{
    return current.isNull() ? QSize(kBlankSide, kBlankSide) : current.size();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!problemText.isEmpty()) {
        constexpr int kMargin = 8;
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin),
            Qt::AlignCenter | Qt::TextWrapAnywhere, problemText);
        return;
    }
    if (current.isNull())
        return;
    // A picture larger than the box is shrunk to fit it whole, as photos are when decoded;
    // a smaller one is shown as it is.
    const QSize shown = current.width() > width() || current.height() > height()
        ? current.size().scaled(size(), Qt::KeepAspectRatio)
        : current.size();
    const QRect place(
        QPoint((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, current);
}

} // namespace brindlecast::app
