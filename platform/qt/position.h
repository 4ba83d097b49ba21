// Window placement shared by the dialogs that open centred on the screen.
#pragma once

class QWidget;

namespace platform {

// Moves the top-level Window, frame included, so that its centre is the centre of the
// available area of the primary screen. Call it when the window is (about to be) shown.
void CentreOnScreen(QWidget *Window);

} // namespace platform
