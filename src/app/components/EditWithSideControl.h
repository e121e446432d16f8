#pragma once

class QWidget;

namespace brindlecast::app
{

// The layout shared by the composite edits: the edit box fills the control but for a strip of
// `sideWidth` at the right edge, where the button or the arrows sit; both take the full height.
// The edit box keeps its left and top.
void LayoutEditWithSideControl(QWidget* control, QWidget* edit, QWidget* side, int sideWidth);

// The size of a new composite edit: the edit box's own size plus the side strip, 2 pixels
// taller than the box.
void SizeEditWithSideControl(QWidget* control, QWidget* edit, int sideWidth);

} // namespace brindlecast::app
