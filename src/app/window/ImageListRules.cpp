#include "app/window/ImageListRules.h"

namespace brindlecast::app
{

std::optional<int> FocusBeforeLastDeletion(int focus, const std::vector<int>& selectedAscending)
{
    if (selectedAscending.empty())
        return std::nullopt;
    // Every deletion but the last, at the row its entry stands in by then. None of them takes
    // the list's last entry (a later selected entry follows it), so a deletion at the focus
    // leaves the focus on the same row; only one before the focus moves it back.
    for (std::size_t deleted = 0; deleted + 1 < selectedAscending.size(); ++deleted) {
        const int row = selectedAscending[deleted] - int(deleted);
        if (focus >= 0 && row < focus)
            --focus;
    }
    return focus;
}

int EntryToSelectAfterRemoval(int rememberedFocus, int entriesLeft)
{
    if (rememberedFocus >= 0 && rememberedFocus < entriesLeft)
        return rememberedFocus;
    return entriesLeft > 0 ? entriesLeft - 1 : -1;
}

int DragTargetIndex(int rowUnderPoint, bool insideList, int entryCount)
{
    if (!insideList)
        return -1;
    return rowUnderPoint >= 0 ? rowUnderPoint : entryCount;
}

bool DragMovesEntry(int source, int focusAtRelease, int target, int entryCount)
{
    if (source < 0 || entryCount == 0 || focusAtRelease == source)
        return false;
    return target != source && target >= 0 && target < entryCount;
}

} // namespace brindlecast::app
