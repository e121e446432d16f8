#pragma once

#include <optional>
#include <vector>

namespace brindlecast::app
{

// Remove deletes the selected entries one at a time, always the first selected one left, and
// remembers the focused index just before each deletion. The focus moves as a list view moves
// it: back by one when an entry before it goes; when the focused entry itself goes, to the
// entry that takes its place, else to the one before, else nowhere (-1). Gives the index
// remembered before the last deletion, without deleting anything; none when no row is selected.
std::optional<int> FocusBeforeLastDeletion(int focus, const std::vector<int>& selectedAscending);

// The entry Remove selects afterwards: the remembered index while it is inside the list that
// is left, else the last entry, else none (-1).
int EntryToSelectAfterRemoval(int rememberedFocus, int entriesLeft);

// Where a dragged entry goes when released: the entry under the release point; the number of
// entries for a point inside the list below its last entry; -1 outside the list.
int DragTargetIndex(int rowUnderPoint, bool insideList, int entryCount);

// Whether the drag moves its entry: the pointer did not last rest on the dragged entry itself,
// and the target is another existing entry (a release below the last entry moves nothing).
bool DragMovesEntry(int source, int focusAtRelease, int target, int entryCount);

} // namespace brindlecast::app
