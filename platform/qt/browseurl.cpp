/*
 * Passes the address to the desktop's own handler through Qt's desktop services.
 */
#include "browseurl.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

void BrowseURL(const QString &Address)
{
    QDesktopServices::openUrl(QUrl(Address));
}

} // namespace platform
