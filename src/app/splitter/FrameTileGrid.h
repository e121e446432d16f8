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
    FrameTilePanel* panel = nullptr;
    FrameTilePicture* picture = nullptr;
    QLabel* caption = nullptr;
    QString sourcePath;
};

// The tile area of the splitter: one tile per frame, W + 45 by H + 45 for a logical screen of
// W x H (wider where a caption needs it, all tiles alike), in rows that touch each other and
// take as many tiles as the available width holds, filled left to right and then top to
// bottom. The widget grows with its tiles, so a scroll area around it follows them. The arrow
// keys move the focus from tile to tile.
class FrameTileGrid final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTileMargin = 45;

    explicit FrameTileGrid(QWidget* parent = nullptr);

    const std::vector<FrameTile>& frameTiles() const { return framePanels; }
    int columnCount() const { return columns; }

    // Removes every tile; placement starts again at the top left.
    void clear();
    // The logical screen size that sizes the tiles added from now on.
    void setScreenSize(int width, int height);
    // The width the rows may fill; the tiles flow again when it changes how many fit in a row.
    void setAvailableWidth(int width);
    // Appends the tile of frame `index` (counted from 0) at the next place.
    void addTile(const QString& sourcePath, const QImage& picture, int index);

signals:
    // A single click on a tile's grey area or a double click on its picture: the frame's index.
    void saveRequested(int index);
    // An arrow key gave the focus to `tile`, which should be scrolled into view.
    void tileFocused(QWidget* tile);

private:
    // Fits the columns to the available width; whether their number changed.
    bool updateColumns();
    void placeTile(std::size_t position);
    void reflow();
    void moveFocus(int from, int key);

    std::vector<FrameTile> framePanels;
    QSize screen;
    QSize tileSize;
    int availableWidth = 0;
    int columns = 1;
};

} // namespace brindlecast::app
