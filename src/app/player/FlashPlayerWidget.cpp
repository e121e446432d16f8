/*
 * Plays a movie inside a widget. loadMovie drops the old movie and hands reading to the background
 * loader. finishLoading takes the renderer, the first frame and the content bounds, then starts
 * the timer. Each tick advances one frame and redraws only when the display list changes. Mouse
 * events find the button under the pointer, and a left press and release on the same button emit
 * and open its get-URL links. Load and frame failures go through fail, which unloads the movie and
 * keeps the reason.
 */
#include "app/player/FlashPlayerWidget.h"

#include "app/player/FreedMemory.h"
#include "app/player/LinkOpening.h"
#include "player/SwfTransforms.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace brindlecast::app
{
namespace
{

    // Flash players hold the rate within these bounds; a header rate of 0 plays at the lowest.
    constexpr double kMinFrameRate = 1.0;
    constexpr double kMaxFrameRate = 120.0;

    // Released over the button after pressing on it: a click.
    constexpr uint16_t kConditionOverDownToOverUp = 0x0008;

    // A non-positive size, as from an empty rectangle, reports kUnknownContentSize (100); 37.6
    // pixels rounds to 38.
    int roundedSize(double pixels)
    {
        return pixels > 0 ? static_cast<int>(std::lround(pixels))
                          : FlashPlayerWidget::kUnknownContentSize;
    }

} // namespace

FlashPlayerWidget::FlashPlayerWidget(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    // paintEvent fills the whole rectangle itself, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    clock_.setTimerType(Qt::PreciseTimer);
    connect(&clock_, &QTimer::timeout, this, &FlashPlayerWidget::advanceFrame);
}

FlashPlayerWidget::~FlashPlayerWidget()
{
    unloadMovie();
}

void FlashPlayerWidget::unloadMovie()
{
    stop();
    // Memory is handed back only when a renderer was actually dropped.
    const bool hadMovie = renderer_ != nullptr;
    renderer_.reset();
    image_ = QImage();
    // pressed_ came from the renderer just released, so it is cleared with it.
    pressed_ = nullptr;
    // Queued, so that what goes with the widget's children and the loading's last events has
    // gone by then.
    if (hadMovie)
        QTimer::singleShot(0, QCoreApplication::instance(), &returnFreedMemory);
}

void FlashPlayerWidget::loadMovie(const QString& path)
{
    unloadMovie();
    content_ = QRectF();
    skipped_.clear();
    error_.clear();
    frame_ = 0;
    unsetCursor();
    update();

    // Starting a load abandons any earlier one, so a slower read of a previous path never reaches
    // finishLoading.
    loader_.start<LoadedMovie>(
        [path](const BackgroundLoader::Load&) { return app::loadMovie(path); },
        [this](const LoadedMovie& loaded) { finishLoading(loaded); });
}

void FlashPlayerWidget::finishLoading(const LoadedMovie& loaded)
{
    if (!loaded.renderer)
        return fail(loaded.error); // no state 4 and no message, as a player does
    renderer_ = loaded.renderer;
    image_ = loaded.firstFrame.image;
    content_ = loaded.content;
    for (const std::string& tag : renderer_->skippedTags())
        skipped_.append(QString::fromStdString(tag));
    noteSkipped(loaded.firstFrame.skipped);
    updateGeometry();
    update();
    play();
    emit readyStateChanged(kReadyStateComplete);
}

void FlashPlayerWidget::fail(const QString& reason)
{
    unloadMovie();
    unsetCursor();
    error_ = reason;
    update();
}

void FlashPlayerWidget::play()
{
    // A movie of one frame needs no timer. The rate is clamped, so 0 plays at 1 fps (1000 ms) and
    // 24 fps gives lround(41.67) = 42 ms.
    if (!renderer_ || renderer_->frameCount() < 2)
        return;
    const double rate = std::clamp(renderer_->frameRate(), kMinFrameRate, kMaxFrameRate);
    clock_.start(static_cast<int>(std::lround(1000.0 / rate)));
}

void FlashPlayerWidget::stop()
{
    clock_.stop();
}

int FlashPlayerWidget::readyState() const
{
    return renderer_ ? kReadyStateComplete : 0;
}

int FlashPlayerWidget::contentWidth() const
{
    return roundedSize(content_.width());
}

int FlashPlayerWidget::contentHeight() const
{
    return roundedSize(content_.height());
}

int FlashPlayerWidget::frameCount() const
{
    return renderer_ ? static_cast<int>(renderer_->frameCount()) : 0;
}

void FlashPlayerWidget::goToFrame(int index)
{
    if (!renderer_)
        return;
    const int count = frameCount();
    // Negative indices wrap as well: with 10 frames, -1 gives ((-1 % 10) + 10) % 10 = 9, and 12
    // gives 2.
    showFrame(((index % count) + count) % count);
}

void FlashPlayerWidget::advanceFrame()
{
    if (!renderer_)
        return;
    // A movie whose actions stop it rests on that frame, as players do.
    if (renderer_->stopFrame() == static_cast<size_t>(frame_))
        return clock_.stop();
    showFrame((frame_ + 1) % frameCount());
}

void FlashPlayerWidget::showFrame(int index)
{
    // A frame whose display list matches the current one keeps the current image. frame_ and
    // frameChanged are updated either way.
    const bool redraw = !renderer_->sameDisplayList(size_t(frame_), size_t(index));
    frame_ = index;
    emit frameChanged(index);
    if (redraw) {
        player::RenderedFrame drawn = renderer_->render(size_t(index));
        if (!drawn.error.empty())
            return fail(tr("frame %1: %2").arg(index + 1).arg(QString::fromStdString(drawn.error)));
        image_ = drawn.image;
        noteSkipped(drawn.skipped);
        update();
    }
    // A new frame can move buttons under a pointer that has not moved, so the cursor is recomputed
    // from the pointer's global position.
    if (underMouse())
        setCursor(
            buttonUnder(mapFromGlobal(QCursor::pos())) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void FlashPlayerWidget::noteSkipped(const std::vector<std::string>& reasons)
{
    for (const std::string& reason : reasons) {
        const QString text = QString::fromStdString(reason);
        if (!skipped_.contains(text))
            skipped_.append(text);
    }
}

QSize FlashPlayerWidget::sizeHint() const
{
    return image_.isNull() ? QSize(kUnknownContentSize, kUnknownContentSize) : stageSize();
}

void FlashPlayerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QColor background = palette().window().color();
    // Once a renderer is held, the movie's background replaces the palette colour, and it is white
    // when the header sets none.
    if (renderer_)
        background = player::toColor(
            renderer_->movie().backgroundColor.value_or(swfread::SwfColor { 255, 255, 255 }));
    painter.fillRect(rect(), background);
    if (!image_.isNull())
        painter.drawImage(QPoint(0, 0), image_);
}

const swfread::SwfButton* FlashPlayerWidget::buttonUnder(const QPointF& position) const
{
    // Points outside the drawn image hit no button.
    if (!renderer_ || !QRectF(image_.rect()).contains(position))
        return nullptr;
    return renderer_->buttonAt(size_t(frame_), position);
}

void FlashPlayerWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (buttonUnder(event->position()))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void FlashPlayerWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = buttonUnder(event->position());
}

void FlashPlayerWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const swfread::SwfButton* released = buttonUnder(event->position());
    // A click counts only when the press and the release land on the same button.
    if (released && released == pressed_)
        openLinks(*released);
    pressed_ = nullptr;
}

void FlashPlayerWidget::leaveEvent(QEvent*)
{
    unsetCursor();
}

void FlashPlayerWidget::openLinks(const swfread::SwfButton& button)
{
    for (const auto& condition : button.conditions) {
        // Only conditions with bit 0x0008 (released over the button after pressing on it) are
        // taken as clicks.
        if (!(condition.flags & kConditionOverDownToOverUp))
            continue;
        for (const auto& action : condition.actions) {
            if (!action.getUrl)
                continue;
            const QString url = QString::fromStdString(action.getUrl->url);
            emit linkActivated(url, QString::fromStdString(action.getUrl->target));
            // linkActivated is emitted for every get-URL action, but the desktop opens only what
            // openableLink accepts.
            if (const QUrl link = openableLink(url); link.isValid())
                QDesktopServices::openUrl(link);
        }
    }
}

} // namespace brindlecast::app
