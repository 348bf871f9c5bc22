#pragma once

#include <Qt>

class QWidget;

namespace pabx::test {

// Input as a user gives it: each goes through the window system's path into Qt, so that modality,
// enabled state and focus decide where it lands, as they do for a real mouse, keyboard or window
// manager. (A press sent straight to a widget skips all three.)

// A left click in the middle of widget, sent to its top-level window.
void ClickThroughWindow(QWidget* widget);
// A key pressed and released on the top-level window of widget.
void KeyThroughWindow(QWidget* widget, Qt::Key key);
// The window manager's close request for the top-level window of widget (its close box).
void CloseRequest(QWidget* widget);

}  // namespace pabx::test
