// Built alone into its own program, which uses only the vsop unit: the
// start-up that sets the units' constants must be linked in all the same.
#include <gtest/gtest.h>

#include "ephemeris/vsop.h"

TEST(StartUp, RunsInAProgramThatUsesOnlyTheSeries)
{
    EXPECT_EQ(vsop::DateSerial2000, 36526.0L);
    vsop::TVSOPEarth earth;
    earth.SetEvalDate(36526.5);
    EXPECT_EQ(earth.MillenniaSinceJ2000(), 0);
}
