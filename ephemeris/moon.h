// The apparent Sun and Moon and the Moon's phase, from a TDateTime taken as
// dynamical time with no correction. Also Julian Days and calendar dates.
// All values are 80-bit extended; angles in degrees, distances in km.
#pragma once

#include <cstdint>

#include "platform/datetime.h"

namespace moon {

using platform::TDateTime;

// The illuminated fraction of the Moon's disc seen from the Earth's centre,
// 0 (new) to 1 (full). EZeroDivide at the isolated instants where the phase
// angle is undefined (an exact conjunction or opposition on a node).
long double MoonIlluminatedFraction(TDateTime Date);

} // namespace moon
