#pragma once

#include <QListWidget>
#include <optional>
#include <string>
#include <vector>

namespace brindlecast::app
{

// The image list's list box: one full path per entry, several entries selected at once and one
// focused entry (the current row, -1 when none), which need not be selected. Beside the list
// edits that stay fast on long lists, it carries the list's own gestures: reordering one entry
// by dragging, the right-press selection, the Delete key, Enter (as a double-click) and the click
// and double-click the window answers. It changes no project; the window hears of every change by a
// signal.
class ImageListBox final : public QListWidget
{
    Q_OBJECT
public:
    explicit ImageListBox(QWidget* parent = nullptr);

    // The entry being dragged, set at every drag start and never reset; -1 before the first.
    int dragSourceIndex = -1;

    // The entries as a project's image list holds them.
    std::vector<std::string> imagePaths() const;
    void appendEntries(const QStringList& paths);
    // The selected rows in ascending order.
    std::vector<int> selectedRows() const;
    // Whether the edits of the selection have something to act on; a focused entry that is
    // not selected is not.
    bool hasSelectedEntries() const;

    // Deletes every selected entry, keeping the others in their order. Gives the focused index
    // as it stood just before the last deletion, or none when no entry was selected (then
    // nothing changes).
    std::optional<int> removeSelectedEntries();
    // Selects only `row` and focuses it; -1 leaves the list without a focused entry.
    void selectOnly(int row);
    // Appends a copy of each selected entry, in list order; the copies are not selected.
    void duplicateSelectedEntries();
    void invertSelection();

    // The right press at `point` (in the viewport): over an unselected entry, that entry becomes
    // the only selected one; over a selected entry the selection stays. Either way the entry
    // is focused. Gives whether an entry was under the point.
    bool rightPress(const QPoint& point);

    // The steps of reordering by dragging, which the drag events run; `point` is in the
    // viewport, and a release outside the list has none. DragEnd gives whether the entry moved.
    void dragStart();
    void dragOver(const QPoint& point);
    bool dragEnd(std::optional<QPoint> releasePoint);

signals:
    // The user changed the focus or the selection with the mouse or the keyboard.
    void chosen();
    // A double-click or Enter on the focused entry.
    void inspectRequested();
    // The Delete key.
    void removeRequested();
    // After a right press: whether it was over an entry.
    void rightPressed(bool onEntry);
    // A drag moved an entry to another place.
    void entryMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    static bool isOwnDrag(const QDropEvent* event);

    // Raised by any change of the focus or the selection, so that an input event can tell
    // whether it changed them.
    bool selectionTouched = false;
    bool dropSeen = false;
};

} // namespace brindlecast::app
