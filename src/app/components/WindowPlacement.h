#pragma once

class QWidget;

namespace brindlecast::app
{

// Moves the top-level `window` so that it is centred over `over`'s window, or over the screen
// when `over` is null.
void CentreWindowOver(QWidget* window, const QWidget* over);

// Moves the top-level `window` as little as needed to bring its frame inside the available
// area of its screen (its top left, where the window is larger than the area).
void KeepWindowOnScreen(QWidget* window);

} // namespace brindlecast::app
