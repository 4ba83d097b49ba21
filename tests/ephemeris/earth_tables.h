// The Earth's 17 tables with their names and their published row counts.
#pragma once

#include <cstddef>
#include <iterator>

#include "ephemeris/vsop87d_earth.h"

// One row per table, pairing what is compiled in with what must be there. The size is taken from
// the array itself and the published count is typed by hand, so a row lost or added in a table
// shows up as a difference between the two.
struct TEarthTable {
    const char *name;
    const vsop::TVSOPTerm *rows;
    size_t size;
    size_t published;
};

// Six powers for longitude and radius but five for latitude, which has no B5. The published counts
// add up to 1080 + 348 + 997 = 2425, the total that tests check.
inline const TEarthTable kEarthTables[] = {
    {"L0", vsop::EarthLonTerms0, std::size(vsop::EarthLonTerms0), 559},
    {"L1", vsop::EarthLonTerms1, std::size(vsop::EarthLonTerms1), 341},
    {"L2", vsop::EarthLonTerms2, std::size(vsop::EarthLonTerms2), 142},
    {"L3", vsop::EarthLonTerms3, std::size(vsop::EarthLonTerms3), 22},
    {"L4", vsop::EarthLonTerms4, std::size(vsop::EarthLonTerms4), 11},
    {"L5", vsop::EarthLonTerms5, std::size(vsop::EarthLonTerms5), 5},
    {"B0", vsop::EarthLatTerms0, std::size(vsop::EarthLatTerms0), 184},
    {"B1", vsop::EarthLatTerms1, std::size(vsop::EarthLatTerms1), 99},
    {"B2", vsop::EarthLatTerms2, std::size(vsop::EarthLatTerms2), 49},
    {"B3", vsop::EarthLatTerms3, std::size(vsop::EarthLatTerms3), 11},
    {"B4", vsop::EarthLatTerms4, std::size(vsop::EarthLatTerms4), 5},
    {"R0", vsop::EarthRadTerms0, std::size(vsop::EarthRadTerms0), 526},
    {"R1", vsop::EarthRadTerms1, std::size(vsop::EarthRadTerms1), 292},
    {"R2", vsop::EarthRadTerms2, std::size(vsop::EarthRadTerms2), 139},
    {"R3", vsop::EarthRadTerms3, std::size(vsop::EarthRadTerms3), 27},
    {"R4", vsop::EarthRadTerms4, std::size(vsop::EarthRadTerms4), 10},
    {"R5", vsop::EarthRadTerms5, std::size(vsop::EarthRadTerms5), 3},
};
