/*
 * Holds a list of image paths, one entry per row, and can report them, remove, duplicate or invert
 * the selected rows, and reorder entries by dragging within the list. Mouse and key events become
 * signals (chosen, rightPressed, inspectRequested, removeRequested, entryMoved) for the owner to
 * act on. A drag runs through startDrag, dragStart, dragOver and dragEnd, where ImageListRules
 * decides the target and whether a move happens; a private format keeps drops from elsewhere out.
 * The selectionTouched flag, set by the selection model's signals, tells the press handlers
 * whether the default handling changed the selection or focus.
 */
#include "app/window/ImageListBox.h"

#include "app/components/ContextMenuKey.h"
#include "app/components/FocusOutline.h"
#include "app/paths/PathText.h"
#include "app/window/ImageListRules.h"

#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace brindlecast::app
{
namespace
{

    // What a drag of an entry carries: private, so that no other program takes it.
    const QString kEntryDragFormat = QStringLiteral("application/x-brindlecast-image-entry");

    // Ranges of consecutive rows, last range first, so that deleting them one after another
    // leaves the rows of the ranges still to come where they were.
    std::vector<std::pair<int, int>> rangesLastFirst(const std::vector<int>& ascending)
    {
        std::vector<std::pair<int, int>> ranges;
        for (const int row : ascending) {
            // A row directly after the last range extends it. For example, rows 2, 3, 4 and 7 give
            // (2,3) and (7,1), returned as (7,1) then (2,3). The input must be ascending.
            if (!ranges.empty() && ranges.back().first + ranges.back().second == row)
                ++ranges.back().second;
            else
                ranges.emplace_back(row, 1);
        }
        return { ranges.rbegin(), ranges.rend() };
    }

} // namespace

// The drop indicator is off because dragOver moves the focus to the entry under the pointer
// instead. Both selection model signals set selectionTouched, which the mouse and key handlers
// clear before the default handling and read after it.
ImageListBox::ImageListBox(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every row is one line of text: the view then lays out long lists without measuring
    // every entry.
    setUniformItemSizes(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(false);
    setAcceptDrops(true);
    FocusOutline::attachTo(this);
    OpenContextMenuOnShiftF10(this);
    const auto touched = [this] { selectionTouched = true; };
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, touched);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, touched);
}

// One path per row, top to bottom, converted back from the shown text with PathBytes.
std::vector<std::string> ImageListBox::imagePaths() const
{
    std::vector<std::string> paths;
    paths.reserve(std::size_t(count()));
    for (int row = 0; row < count(); ++row)
        paths.push_back(PathBytes(item(row)->text()));
    return paths;
}

void ImageListBox::appendEntries(const QStringList& paths)
{
    addItems(paths);
}

// Marks each selected row in a flag per row, so the rows come out ascending and once each however
// the selection ranges overlap. rangesLastFirst and invertSelection rely on that order.
std::vector<int> ImageListBox::selectedRows() const
{
    std::vector<char> selected(std::size_t(count()), 0);
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            selected[std::size_t(row)] = 1;
    }
    std::vector<int> rows;
    for (std::size_t row = 0; row < selected.size(); ++row) {
        if (selected[row])
            rows.push_back(int(row));
    }
    return rows;
}

bool ImageListBox::hasSelectedEntries() const
{
    return selectionModel()->hasSelection();
}

// FocusBeforeLastDeletion works out, from the focused row and the selected rows, what to return;
// when it gives nothing, nothing is removed. The blocker silences only the list's own signals, not
// those of its selection model.
std::optional<int> ImageListBox::removeSelectedEntries()
{
    const std::vector<int> rows = selectedRows();
    const std::optional<int> remembered = FocusBeforeLastDeletion(currentRow(), rows);
    if (!remembered)
        return remembered;
    // The selected entries all go: dropping the selection and the focus first spares the view
    // from carrying them along through every deletion.
    {
        const QSignalBlocker quiet(this);
        selectionModel()->clear();
        for (const auto& [first, length] : rangesLastFirst(rows))
            model()->removeRows(first, length);
    }
    return remembered;
}

// A negative row clears both the selection and the focus. Otherwise the row becomes the focused
// and only selected entry.
void ImageListBox::selectOnly(int row)
{
    if (row < 0) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

// Copies are appended at the end in ascending order, not beside their originals. For example,
// selecting rows 1 and 3 of 5 adds their copies as rows 5 and 6.
void ImageListBox::duplicateSelectedEntries()
{
    QStringList copies;
    for (const int row : selectedRows())
        copies.append(item(row)->text());
    addItems(copies);
}

// Selects the gaps between the selected rows. For example, with 6 rows and rows 1 and 4 selected,
// the ranges are 0–0, 2–3 and 5–5. addRange skips empty gaps, such as those between adjacent rows,
// and the focus stays where it was.
void ImageListBox::invertSelection()
{
    const std::vector<int> rows = selectedRows();
    QItemSelection inverted;
    int next = 0;
    const auto addRange = [&](int first, int last) {
        if (first <= last)
            inverted.select(model()->index(first, 0), model()->index(last, 0));
    };
    for (const int row : rows) {
        addRange(next, row - 1);
        next = row + 1;
    }
    addRange(next, count() - 1);
    selectionModel()->select(inverted, QItemSelectionModel::ClearAndSelect);
}

// A press on an entry focuses it. The selection is kept when the entry belongs to it; otherwise
// the entry becomes the only selected one. The result tells whether an entry was hit.
bool ImageListBox::rightPress(const QPoint& point)
{
    const QModelIndex entry = indexAt(point);
    if (!entry.isValid())
        return false;
    selectionModel()->setCurrentIndex(entry,
        selectionModel()->isSelected(entry) ? QItemSelectionModel::NoUpdate
                                            : QItemSelectionModel::ClearAndSelect);
    return true;
}

void ImageListBox::dragStart()
{
    // Only the focused row moves, even when several entries are selected.
    dragSourceIndex = currentRow();
}

// Over empty space the index is invalid and the focus is cleared, which dragEnd then sees as
// currentRow -1.
void ImageListBox::dragOver(const QPoint& point)
{
    // The focus follows the pointer; the selection stays.
    selectionModel()->setCurrentIndex(indexAt(point), QItemSelectionModel::NoUpdate);
}

bool ImageListBox::dragEnd(std::optional<QPoint> releasePoint)
{
    const int entries = count();
    const bool inside = releasePoint && viewport()->rect().contains(*releasePoint);
    // A release outside the viewport, or none at all, passes inside as false. The rules then
    // settle the target and whether anything moves.
    const int target = DragTargetIndex(inside ? indexAt(*releasePoint).row() : -1, inside, entries);
    if (!DragMovesEntry(dragSourceIndex, currentRow(), target, entries))
        return false;
    // takeItem and insertItem move the entry. Its own selected state is read beforehand and given
    // back afterwards, while focusing it leaves the rest of the selection alone.
    const bool wasSelected = item(dragSourceIndex)->isSelected();
    QListWidgetItem* moved = takeItem(dragSourceIndex);
    insertItem(target, moved);
    setCurrentItem(moved, QItemSelectionModel::NoUpdate);
    moved->setSelected(wasSelected);
    emit entryMoved();
    return true;
}

bool ImageListBox::isOwnDrag(const QDropEvent* event)
{
    return event->mimeData() != nullptr && event->mimeData()->hasFormat(kEntryDragFormat);
}

void ImageListBox::mousePressEvent(QMouseEvent* event)
{
    // A right press skips the default handling, so it never starts a drag or a rubber-band
    // selection.
    if (event->button() == Qt::RightButton) {
        setFocus(Qt::MouseFocusReason);
        emit rightPressed(rightPress(event->position().toPoint()));
        event->accept();
        return;
    }
    selectionTouched = false;
    QListWidget::mousePressEvent(event);
    // chosen follows other presses only when they changed the selection or focus or hit an entry,
    // so a press on empty space that changed nothing stays silent.
    if (selectionTouched || indexAt(event->position().toPoint()).isValid())
        emit chosen();
}

void ImageListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit inspectRequested();
}

void ImageListBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        event->accept();
        emit removeRequested();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter with no modifier except the keypad's, on a focused entry, is taken as a request to
    // inspect. Every other key gets the default handling, and chosen follows only when that
    // changed the selection or focus.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && currentRow() >= 0) {
        event->accept();
        emit inspectRequested();
        return;
    }
    selectionTouched = false;
    QListWidget::keyPressEvent(event);
    if (selectionTouched)
        emit chosen();
}

// Replaces the view's own drag, so the carried data holds only the private format. exec blocks
// until the release.
void ImageListBox::startDrag(Qt::DropActions)
{
    dragStart();
    auto* carried = new QMimeData;
    carried->setData(kEntryDragFormat, QByteArray::number(dragSourceIndex));
    auto* drag = new QDrag(this);
    drag->setMimeData(carried);
    // dropEvent sets dropSeen. When it stays false, the release happened elsewhere, and dragEnd
    // still runs with no point.
    dropSeen = false;
    drag->exec(Qt::MoveAction);
    // Released outside the list: the drop never reached it.
    if (!dropSeen)
        dragEnd(std::nullopt);
}

void ImageListBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (isOwnDrag(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ImageListBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (!isOwnDrag(event)) {
        event->ignore();
        return;
    }
    // The view scrolls a long list when the pointer nears its edge.
    QListWidget::dragMoveEvent(event);
    event->acceptProposedAction();
    dragOver(event->position().toPoint());
}

void ImageListBox::dropEvent(QDropEvent* event)
{
    if (!isOwnDrag(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The default dropEvent is not called here, so the view's auto-scroll and drag state are ended
    // by hand. The move itself is done by dragEnd, not by the model.
    stopAutoScroll();
    setState(NoState);
    dropSeen = true;
    dragEnd(event->position().toPoint());
}

} // namespace brindlecast::app
