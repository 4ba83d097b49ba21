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
    // The client area, whose size is known before the window manager has framed the
    // window: its frame is not known at the first showing but is at the next ones, and
    // centring it would place the window differently from the second showing on.
    QRect client(QPoint(0, 0), Window->size());
    client.moveCenter(screen->availableGeometry().center());
    Window->setGeometry(client);
}

} // namespace platform
