#pragma once

#include <QImage>
#include <QWidget>

namespace brindlecast::app
{

// The grey area of a tile. A single click on the area itself (not on the picture or the
// caption placed in it) reports the tile's tag; so do Enter and Space while the tile has the
// keyboard focus, which Tab gives it. The arrow keys ask the grid to move the focus.
class FrameTilePanel final : public QWidget
{
    Q_OBJECT
public:
    static inline const QColor kColour { 144, 144, 144 };

    FrameTilePanel(int tag, QWidget* parent);

    const int frameIndex;

signals:
    void clicked(int tag);
    void arrowPressed(int tag, int key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool onAreaItself(const QMouseEvent* event) const;

    bool pressed = false;
};

// A frame's picture, drawn unscaled from the top-left corner with its transparency, so that
// the tile's grey shows through and around a frame smaller than the area. A double click
// reports the tile's tag.
class FrameTilePicture final : public QWidget
{
    Q_OBJECT
public:
    FrameTilePicture(int tag, const QImage& picture, QWidget* parent);

    const int frameIndex;
    const QImage& image() const { return picture; }

signals:
    void doubleClicked(int tag);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage picture;
};

} // namespace brindlecast::app
