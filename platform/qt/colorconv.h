// TColor to and from QColor, in one place.
#pragma once

#include "platform/colors.h"

#include <QColor>

namespace platform {

// The QColor of a TColor $00BBGGRR; clBtnFace gives the application palette's button colour.
QColor ToQColor(TColor Color);

// The TColor $00BBGGRR of an opaque QColor (alpha is dropped).
TColor FromQColor(const QColor &Color);

} // namespace platform
