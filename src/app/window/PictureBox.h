#pragma once

#include "app/window/PictureFile.h"
#include "imaging/GifAnimationComposer.h"

#include <QTimer>
#include <QWidget>
#include <optional>

namespace brindlecast::app
{

// A picture box: shows a still picture or plays a GIF animation, centred, at one picture pixel
// per pixel; a picture larger than the box is shrunk to fit, never cut or stretched. Where
// the picture leaves the box uncovered, and behind transparent pixels, the box shows its own
// background; a picture that cannot be shown leaves the reason written in the box. The
// animation composes one frame at a time as the GIF's delays come due and loops; it holds the
// frames as stored, never a drawing of each.
class PictureBox final : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // The blank picture: nothing but the background.
    void showBlank();
    void showPicture(const LoadedPicture& picture);
    // No picture, but why there is none, written in the box.
    void showProblem(const QString& text);
    // What showProblem wrote; empty while the box shows a picture or nothing.
    const QString& problem() const { return problemText; }

    bool isBlank() const { return current.isNull(); }
    bool isAnimating() const { return clock.isActive(); }
    // The picture as it shows now (the current frame of an animation).
    const QImage& currentImage() const { return current; }
    // Advances an animation to its next frame at once.
    void showNextFrame();

    // The picture's size, or a small square when blank.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showGifFrame(std::size_t index);

    std::shared_ptr<const imaging::GifImage> gif;
    std::optional<imaging::GifAnimationComposer> composer;
    std::size_t frameIndex = 0;
    QImage current;
    QString problemText;
    QTimer clock;
};

} // namespace brindlecast::app
