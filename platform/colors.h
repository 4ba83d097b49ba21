// TColor: a colour as the value $00BBGGRR, and the named colours the program uses.
#pragma once

#include <cstdint>

namespace platform {

using TColor = std::int32_t;

constexpr TColor clRed = 0x000000FF;
constexpr TColor clYellow = 0x0000FFFF;
constexpr TColor clAqua = 0x00FFFF00;
constexpr TColor clLime = 0x0000FF00;
constexpr TColor clCream = 0x00F0FBFF;
constexpr TColor clNavy = 0x00800000;
// A system colour (high byte $FF): the desktop's button-face colour, resolved at drawing time.
constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000Fu);

} // namespace platform
