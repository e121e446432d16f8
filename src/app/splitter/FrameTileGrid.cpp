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
    resize(0, 0);
}

void FrameTileGrid::Clear()
{
    for (const FrameTile& tile : framePanels)
        delete tile.TilePanel;
    framePanels.clear();
    tileSize = screen + QSize(TileMargin, TileMargin);
    UpdateColumns();
    resize(0, 0);
}

void FrameTileGrid::SetScreenSize(int width, int height)
{
    screen = QSize(width, height);
    tileSize = screen + QSize(TileMargin, TileMargin);
    if (UpdateColumns())
        Reflow();
}

void FrameTileGrid::SetAvailableWidth(int width)
{
    availableWidth = width;
    if (UpdateColumns())
        Reflow();
}

bool FrameTileGrid::UpdateColumns()
{
    const int fitting = std::max(1, availableWidth / std::max(1, tileSize.width()));
    return std::exchange(columns, fitting) != fitting;
}

void FrameTileGrid::AddTile(const QString& sourcePath, const QImage& picture, int index)
{
    FrameTile tile;
    tile.SourcePath = sourcePath;
    tile.TilePanel = new FrameTilePanel(index, this);
    tile.TileImage = new FrameTilePicture(index, picture, tile.TilePanel);
    tile.TileImage->setGeometry(QRect(kPictureAt, screen));
    tile.TileLabel = new QLabel(QStringLiteral("Frame No : %1").arg(index + 1), tile.TilePanel);
    // The tile's grey is fixed, so is the caption's colour.
    QPalette captionColours = tile.TileLabel->palette();
    captionColours.setColor(QPalette::WindowText, Qt::black);
    tile.TileLabel->setPalette(captionColours);
    tile.TileLabel->move(kCaptionLeft, kPictureAt.y() + screen.height() + kCaptionBelowPicture);
    tile.TileLabel->adjustSize();
    connect(tile.TilePanel, &FrameTilePanel::clicked, this, &FrameTileGrid::saveRequested);
    connect(tile.TilePanel, &FrameTilePanel::arrowPressed, this, &FrameTileGrid::MoveFocus);
    connect(tile.TileImage, &FrameTilePicture::doubleClicked, this, &FrameTileGrid::saveRequested);
    framePanels.push_back(tile);

    // A longer caption (frame 10, 100, ...) widens every tile, so that the rows stay a grid.
    const QRect caption = tile.TileLabel->geometry();
    const QSize needed(caption.right() + 1 + kCaptionLeft, caption.bottom() + 1 + kCaptionLeft);
    if (const QSize grown = tileSize.expandedTo(needed); grown != tileSize) {
        tileSize = grown;
        UpdateColumns();
        Reflow();
    } else {
        PlaceTile(framePanels.size() - 1);
    }
    tile.TilePanel->show();
}

void FrameTileGrid::PlaceTile(std::size_t position)
{
    const int place = static_cast<int>(position);
    const QPoint at((place % columns) * tileSize.width(), (place / columns) * tileSize.height());
    framePanels[position].TilePanel->setGeometry(QRect(at, tileSize));
    const int used = std::min(columns, place + 1);
    resize(std::max(width(), used * tileSize.width()), at.y() + tileSize.height());
}

void FrameTileGrid::Reflow()
{
    resize(0, 0);
    for (std::size_t position = 0; position < framePanels.size(); ++position)
        PlaceTile(position);
}

void FrameTileGrid::MoveFocus(int from, int key)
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
        to = from - columns;
        break;
    case Qt::Key_Down:
        to = from + columns;
        break;
    default:
        return;
    }
    if (to < 0 || static_cast<std::size_t>(to) >= framePanels.size())
        return;
    FrameTilePanel* tile = framePanels[static_cast<std::size_t>(to)].TilePanel;
    tile->setFocus(Qt::OtherFocusReason);
    emit tileFocused(tile);
}

} // namespace brindlecast::app
