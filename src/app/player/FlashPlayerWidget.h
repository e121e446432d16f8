#pragma once

#include "app/loading/BackgroundLoader.h"
#include "app/player/MovieLoading.h"

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace brindlecast::app
{

// The movie player of the "Output" panel. It loads a movie file given by path on a worker thread,
// then plays it at the movie's frame rate, looping unless its actions stop it (it then rests on
// that frame), and reports ready state 4 and the size of the root timeline's content. It shows the
// frames src/player draws as they are (one pixel per 20 twips, scaled only by the screen's device
// pixel ratio), so they are those `brindlecast-cli render` writes. Over a button's hit area the
// pointer becomes a pointing hand, and a click there opens the button's get-URL address on the
// desktop. A file that is missing or not a movie, or a frame that cannot be drawn (too much work,
// no memory), leaves the widget empty and silent, in its failed state: no movie, ready state 0,
// error() saying why.
class FlashPlayerWidget : public QWidget
{
    Q_OBJECT

public:
    // The ready state of a completely loaded movie.
    static constexpr int kReadyStateComplete = 4;
    // What the content size reports when it cannot tell (no movie, nothing on stage).
    static constexpr int kUnknownContentSize = 100;

    explicit FlashPlayerWidget(QWidget* parent = nullptr);
    ~FlashPlayerWidget() override;

    // Loads the movie and starts playing it from frame 1 once it is read; replaces the movie
    // shown so far.
    void loadMovie(const QString& path);
    void play();
    void stop();
    bool isPlaying() const { return clock_.isActive(); }
    // 0 while no movie is loaded or one is loading, 4 once it is completely loaded.
    int readyState() const;
    bool isLoading() const { return loader_.isLoading(); }
    // Why the last movie asked for is not playing; empty while it loads or plays.
    QString error() const { return error_; }

    // The movie's stage in pixels, as the frames are drawn; empty while no movie plays.
    QSize stageSize() const { return image_.size(); }
    // The width and height of the first frame's content in pixels, rounded.
    int contentWidth() const;
    int contentHeight() const;

    int frameCount() const;
    int currentFrame() const { return frame_; } // from 0
    // Shows frame `index` (from 0, taken modulo the frame count).
    void goToFrame(int index);
    // The picture of the current frame, exactly as drawn.
    const QImage& frameImage() const { return image_; }
    // What the renderer left out so far, each reason once.
    QStringList skipped() const { return skipped_; }

    QSize sizeHint() const override;

signals:
    void readyStateChanged(int state);
    void frameChanged(int index);
    // A click on a button asked for this address and window; the desktop was asked to open it.
    void linkActivated(const QString& url, const QString& target);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void finishLoading(const LoadedMovie& loaded);
    void fail(const QString& reason);
    // Lets the movie shown go, and the memory it held.
    void unloadMovie();
    void advanceFrame();
    void showFrame(int index);
    void noteSkipped(const std::vector<std::string>& reasons);
    const swfread::SwfButton* buttonUnder(const QPointF& position) const;
    void openLinks(const swfread::SwfButton& button);

    BackgroundLoader loader_;
    std::shared_ptr<player::MovieRenderer> renderer_;
    QImage image_;
    QRectF content_;
    QStringList skipped_;
    QString error_;
    QTimer clock_;
    int frame_ = 0;
    const swfread::SwfButton* pressed_ = nullptr;
};

} // namespace brindlecast::app
