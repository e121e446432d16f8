#include "app/splitter/FrameTileGrid.h"

#include "app/splitter/FrameTileWidgets.h"

#include <QLabel>

namespace brindlecast::app
{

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
    next = QPoint(0, 0);
    column = 0;
    resize(0, 0);
}

void FrameTileGrid::SetScreenSize(int width, int height)
{
    screen = QSize(width, height);
}

void FrameTileGrid::AddTile(const QString& sourcePath, const QImage& picture, int index)
{
    FrameTile tile;
    tile.SourcePath = sourcePath;
    tile.TilePanel = new FrameTilePanel(index, this);
    tile.TilePanel->setGeometry(
        next.x(), next.y(), screen.width() + TileMargin, screen.height() + TileMargin);
    tile.TileImage = new FrameTilePicture(index, picture, tile.TilePanel);
    tile.TileImage->setGeometry(22, 8, screen.width(), screen.height());
    tile.TileLabel = new QLabel(QStringLiteral("Frame No : %1").arg(index + 1), tile.TilePanel);
    // The tile's grey is fixed, so is the caption's colour.
    QPalette captionColours = tile.TileLabel->palette();
    captionColours.setColor(QPalette::WindowText, Qt::black);
    tile.TileLabel->setPalette(captionColours);
    tile.TileLabel->move(8, screen.height() + 11);
    tile.TileLabel->adjustSize();
    connect(tile.TilePanel, &FrameTilePanel::clicked, this, &FrameTileGrid::saveRequested);
    connect(tile.TileImage, &FrameTilePicture::doubleClicked, this, &FrameTileGrid::saveRequested);
    tile.TilePanel->show();
    resize(std::max(width(), tile.TilePanel->geometry().right() + 1),
        std::max(height(), tile.TilePanel->geometry().bottom() + 1));
    framePanels.push_back(tile);

    next.rx() += screen.width() + TileMargin;
    if (column < TilesPerRow - 1) {
        ++column;
    } else {
        column = 0;
        next = QPoint(0, next.y() + screen.height() + TileMargin);
    }
}

} // namespace brindlecast::app
