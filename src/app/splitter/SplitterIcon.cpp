/*
 * Builds the splitter icon by painting the same drawing at 16, 32 and 48 pixels and adding one
 * pixmap per size. Each size scales a 16-unit grid, so the shapes keep their proportions.
 */
#include "app/splitter/SplitterIcon.h"

#include <QPainter>
#include <QPixmap>

namespace brindlecast::app
{

namespace
{

    // Drawn on a 16-unit grid: two frames of a film strip drifting apart.
    QPixmap FilmPieces(int size)
    {
        QPixmap pixmap(size, size);
        // Transparent, so everything outside the two pieces shows whatever lies behind the icon.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // E.g. at 32 pixels, one unit is 2 pixels.
        painter.scale(size / 16.0, size / 16.0);
        const struct {
            QRectF frame;
            QColor picture;
        } pieces[] = {
            { QRectF(0.5, 1.5, 7, 9), QColor(70, 140, 210) },
            { QRectF(8.5, 5.5, 7, 9), QColor(230, 150, 40) },
        };
        for (const auto& piece : pieces) {
            painter.setPen(QPen(QColor(40, 40, 40), 0.8));
            painter.setBrush(QColor(60, 60, 60));
            painter.drawRect(piece.frame);
            painter.setPen(Qt::NoPen);
            painter.setBrush(piece.picture);
            // Inset sideways to leave the edges free for the sprocket holes.
            painter.drawRect(piece.frame.adjusted(1.5, 2, -1.5, -2));
            painter.setBrush(QColor(235, 235, 235));
            // Holes every 2.5 units down both edges; for a frame spanning 1.5 to 10.5, they start
            // at y 2, 4.5, 7 and 9.5.
            for (double y = piece.frame.top() + 0.5; y < piece.frame.bottom() - 0.5; y += 2.5) {
                painter.drawRect(QRectF(piece.frame.left() + 0.4, y, 0.7, 1));
                painter.drawRect(QRectF(piece.frame.right() - 1.1, y, 0.7, 1));
            }
        }
        return pixmap;
    }

} // namespace

QIcon SplitterIcon()
{
    QIcon icon;
    for (const int size : { 16, 32, 48 })
        icon.addPixmap(FilmPieces(size));
    return icon;
}

} // namespace brindlecast::app
