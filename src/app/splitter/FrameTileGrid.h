#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

class QLabel;

namespace brindlecast::app
{

class FrameTilePanel;
class FrameTilePicture;

// One tile: the grey area, the frame's picture and its caption, and the file it comes from.
struct FrameTile {
    FrameTilePanel* TilePanel = nullptr;
    FrameTilePicture* TileImage = nullptr;
    QLabel* TileLabel = nullptr;
    QString SourcePath;
};

// The tile area of the splitter: one tile per frame, W + 45 by H + 45 for a logical screen of
// W x H, in rows of five that touch each other, filled left to right and then top to bottom.
// The widget grows with its tiles, so a scroll area around it follows them.
class FrameTileGrid final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int TileMargin = 45;
    static constexpr int TilesPerRow = 5;

    explicit FrameTileGrid(QWidget* parent = nullptr);

    const std::vector<FrameTile>& FramePanels() const { return framePanels; }

    // Removes every tile; placement starts again at the top left.
    void Clear();
    // The logical screen size that sizes the tiles added from now on.
    void SetScreenSize(int width, int height);
    // Appends the tile of frame `index` (counted from 0) at the next place.
    void AddTile(const QString& sourcePath, const QImage& picture, int index);

signals:
    // A single click on a tile's grey area or a double click on its picture: the frame's index.
    void saveRequested(int index);

private:
    std::vector<FrameTile> framePanels;
    QSize screen;
    QPoint next; // where the next tile goes
    int column = 0;
};

} // namespace brindlecast::app
