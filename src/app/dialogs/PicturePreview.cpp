/*
 * Adds a picture pane to a widget-based QFileDialog as an extra column of its grid layout,
 * spanning every row. The pane is refreshed on each currentChanged, and a large picture is read
 * already scaled down to the pane's size.
 */
#include "app/dialogs/PicturePreview.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>

namespace brindlecast::app
{
namespace
{
    constexpr int kPaneSide = 180;
}

PicturePreview::PicturePreview(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setMinimumSize(kPaneSide, kPaneSide);
    setFrameShape(QFrame::StyledPanel);
}

void PicturePreview::attachTo(QFileDialog& dialog)
{
    auto* layout = qobject_cast<QGridLayout*>(dialog.layout());
    // A dialog without a grid layout, such as a native one, gets no pane.
    if (layout == nullptr)
        return;
    // Parented to the dialog, so the pane goes when the dialog goes. Its constructor is private,
    // so attachTo is the only way to make one.
    auto* preview = new PicturePreview(&dialog);
    // The column count is the index of a new last column, and the row count is its span.
    layout->addWidget(preview, 0, layout->columnCount(), layout->rowCount(), 1);
    connect(&dialog, &QFileDialog::currentChanged, preview, &PicturePreview::showFile);
}

void PicturePreview::showFile(const QString& path)
{
    // Only a regular file: opening a pipe the user merely passes over would hold the dialog.
    if (!QFileInfo(path).isFile()) {
        clear();
        return;
    }
    QImageReader reader(path);
    QSize size = reader.size();
    // For example, 800 × 600 is read at 180 × 135. Smaller pictures keep their own size, and an
    // unknown size is read at full size.
    if (size.isValid() && (size.width() > kPaneSide || size.height() > kPaneSide)) {
        size.scale(kPaneSide, kPaneSide, Qt::KeepAspectRatio);
        reader.setScaledSize(size);
    }
    const QImage picture = reader.read();
    // A file that is not a picture, or cannot be read, empties the pane.
    if (picture.isNull())
        clear();
    else
        setPixmap(QPixmap::fromImage(picture));
}

} // namespace brindlecast::app
