#pragma once

class QWidget;

namespace brindlecast::app
{

// Moves the top-level `window` so that it is centred over `over`'s window, or over the screen
// when `over` is null.
void CentreWindowOver(QWidget* window, const QWidget* over);

} // namespace brindlecast::app
