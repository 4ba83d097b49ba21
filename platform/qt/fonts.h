// Fonts named by the window layouts, with the nearest sans-serif faces found here.
#pragma once

#include <QFont>
#include <QString>

namespace platform {

// Family at PixelHeight pixels; where Family is missing, the first present of Arial,
// Liberation Sans, Nimbus Sans, Helvetica, then the system's sans-serif face.
QFont SansSerifFont(const QString &Family, int PixelHeight);

} // namespace platform
