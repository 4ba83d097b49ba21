// Opening a web address in the user's default browser.
#pragma once

#include <QString>

namespace platform {

// Hands Address unchanged to QDesktopServices::openUrl(QUrl(Address)); the result is not
// looked at and nothing is reported. Throws nothing.
void BrowseURL(const QString &Address);

} // namespace platform
