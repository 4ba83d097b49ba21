#include "ephemeris/moon.h"

namespace moon {

long double MoonIlluminatedFraction(TDateTime)
{
    return 0.0L; // being written
}

} // namespace moon
