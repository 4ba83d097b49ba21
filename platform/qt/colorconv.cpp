/*
 * Converts colours by moving each 8-bit channel to or from its byte, with red in the lowest one.
 */
#include "platform/qt/colorconv.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

QColor ToQColor(TColor Color)
{
    if (Color == clBtnFace)
        return QGuiApplication::palette().color(QPalette::Button);
    // 0x00CEDBCC gives red 0xCC, green 0xDB and blue 0xCE.
    const auto bgr = static_cast<std::uint32_t>(Color);
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

TColor FromQColor(const QColor &Color)
{
    const QColor rgb = Color.toRgb();
    return static_cast<TColor>(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}

} // namespace platform
