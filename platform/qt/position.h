// Window placement shared by the dialogs that open centred on the screen.
#pragma once

class QWidget;

namespace platform {

// Moves the top-level Window so that the centre of its client area is the centre of the
// available area of the primary screen, the same at every showing whatever the window
// manager's frame. Call it when the window is (about to be) shown.
void CentreOnScreen(QWidget *Window);

} // namespace platform
