/*
 * Places a window by its frame, title bar and borders counted, and leaves it where it stands when
 * there is no primary screen.
 */
#include "platform/qt/position.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace platform {

void CentreOnScreen(QWidget *Window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = Window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    Window->move(frame.topLeft());
}

} // namespace platform
