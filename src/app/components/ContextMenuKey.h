#pragma once

class QWidget;

namespace brindlecast::app
{

// Shift+F10 in `widget` opens its context menu as the Menu key does, at the focused entry: the
// desktop's other key for it, which not every platform turns into a context menu request.
void OpenContextMenuOnShiftF10(QWidget* widget);

} // namespace brindlecast::app
