/*
 * Places the splitter's frame tiles as absolutely positioned child panels. Every tile has the same
 * size, tileSize: the screen size plus kTileMargin, grown to fit the widest caption. Position n
 * sits at column n % columns, row n / columns. The column count follows availableWidth; when it or
 * the tile size changes, reflow places every tile again, and otherwise addTile places only the new
 * one. The grid resizes itself to the rows it fills.
 */
#include "app/splitter/FrameTileGrid.h"

#include "app/splitter/FrameTileWidgets.h"

#include <QLabel>
#include <utility>

namespace brindlecast::app
{
namespace
{

    // Where a tile's picture and caption sit, and the room kept right of the caption.
    constexpr QPoint kPictureAt { 22, 8 };
    constexpr int kCaptionLeft = 8;
    constexpr int kCaptionBelowPicture = 3;

} // namespace

FrameTileGrid::FrameTileGrid(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameTiles"));
    // Zero size until the first tile is placed.
    resize(0, 0);
}

void FrameTileGrid::clear()
{
    // Deleting a panel also deletes its picture and caption, which are its children.
    for (const FrameTile& tile : framePanels)
        delete tile.panel;
    framePanels.clear();
    // Drops any widening that the previous file's captions caused.
    tileSize = screen + QSize(kTileMargin, kTileMargin);
    updateColumns();
    resize(0, 0);
}

void FrameTileGrid::setScreenSize(int width, int height)
{
    screen = QSize(width, height);
    tileSize = screen + QSize(kTileMargin, kTileMargin);
    if (updateColumns())
        reflow();
}

void FrameTileGrid::setAvailableWidth(int width)
{
    availableWidth = width;
    if (updateColumns())
        reflow();
}

bool FrameTileGrid::updateColumns()
{
    // At least one column, even for a width under one tile or zero; e.g. 800 wide with 145-wide
    // tiles (screen 100 plus 45) gives 5.
    const int fitting = std::max(1, availableWidth / std::max(1, tileSize.width()));
    return std::exchange(columns, fitting) != fitting;
}

void FrameTileGrid::addTile(const QString& sourcePath, const QImage& picture, int index)
{
    FrameTile tile;
    tile.sourcePath = sourcePath;
    tile.panel = new FrameTilePanel(index, this);
    tile.picture = new FrameTilePicture(index, picture, tile.panel);
    // The picture area is a full screen in size; frames are drawn unscaled inside it.
    tile.picture->setGeometry(QRect(kPictureAt, screen));
    tile.caption = new QLabel(tr("Frame No : %1").arg(index + 1), tile.panel);
    // The tile's grey is fixed, so is the caption's colour.
    QPalette captionColours = tile.caption->palette();
    captionColours.setColor(QPalette::WindowText, Qt::black);
    tile.caption->setPalette(captionColours);
    // With screen height 100, the caption's top is at 8 + 100 + 3 = 111.
    tile.caption->move(kCaptionLeft, kPictureAt.y() + screen.height() + kCaptionBelowPicture);
    tile.caption->adjustSize();
    connect(tile.panel, &FrameTilePanel::clicked, this, &FrameTileGrid::saveRequested);
    connect(tile.panel, &FrameTilePanel::arrowPressed, this, &FrameTileGrid::moveFocus);
    connect(tile.picture, &FrameTilePicture::doubleClicked, this, &FrameTileGrid::saveRequested);
    framePanels.push_back(tile);

    // A longer caption (frame 10, 100, ...) widens every tile, so that the rows stay a grid.
    const QRect caption = tile.caption->geometry();
    // kCaptionLeft of room right of and below the caption; e.g. a caption whose right edge is x
    // 120 needs width 129.
    const QSize needed(caption.right() + 1 + kCaptionLeft, caption.bottom() + 1 + kCaptionLeft);
    if (const QSize grown = tileSize.expandedTo(needed); grown != tileSize) {
        tileSize = grown;
        // Wider tiles can fit fewer columns, and every earlier tile moves, so all of them are
        // placed again.
        updateColumns();
        reflow();
    } else {
        // The size is unchanged, so only the new tile needs a place.
        placeTile(framePanels.size() - 1);
    }
    // A child created after the grid is visible stays hidden until shown.
    tile.panel->show();
}

void FrameTileGrid::placeTile(std::size_t position)
{
    const int place = static_cast<int>(position);
    // E.g. with 4 columns, position 5 goes to column 1, row 1.
    const QPoint at((place % columns) * tileSize.width(), (place / columns) * tileSize.height());
    framePanels[position].panel->setGeometry(QRect(at, tileSize));
    const int used = std::min(columns, place + 1);
    // The width only grows and the height ends at this tile's row, so the size is right only when
    // tiles are placed in order, as addTile and reflow do.
    resize(std::max(width(), used * tileSize.width()), at.y() + tileSize.height());
}

void FrameTileGrid::reflow()
{
    // Shrinking first lets the grow-only width of placeTile fit a smaller column count.
    resize(0, 0);
    for (std::size_t position = 0; position < framePanels.size(); ++position)
        placeTile(position);
}

void FrameTileGrid::moveFocus(int from, int key)
{
    int to = from;
    switch (key) {
    case Qt::Key_Left:
        to = from - 1;
        break;
    case Qt::Key_Right:
        to = from + 1;
        break;
    case Qt::Key_Up:
        // Up and Down move a whole row; e.g. with 4 columns, Up from 6 goes to 2.
        to = from - columns;
        break;
    case Qt::Key_Down:
        to = from + columns;
        break;
    default:
        return;
    }
    // A target before the first tile or past the last one leaves the focus where it is.
    if (to < 0 || static_cast<std::size_t>(to) >= framePanels.size())
        return;
    FrameTilePanel* tile = framePanels[static_cast<std::size_t>(to)].panel;
    tile->setFocus(Qt::OtherFocusReason);
    emit tileFocused(tile);
}

} // namespace brindlecast::app
