/*
 * Pins down the angle helpers to the last bits of 80-bit long double: the constants, the reduction
 * to one turn, the degree functions and the inverse functions. Exact equality is used where two
 * calls must follow the same path or the result is representable, and NearlyExact where rounding
 * may differ. The later tests fix the limits of the domain, with the exception that each bad
 * argument must raise, checked through RaisesFault.
 */
#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "ephemeris/qe_math.h"
#include "printed.h"

using namespace qe_math;

namespace {

// A few units in the last place of an 80-bit value near Expected.
::testing::AssertionResult NearlyExact(long double Actual, long double Expected)
{
    // The tolerance is relative, so an expected value of 0 would accept nothing but an exact 0.
    const long double tolerance = 4 * std::numeric_limits<long double>::epsilon() * fabsl(Expected);
    if (fabsl(Actual - Expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << static_cast<double>(Actual) << " differs from "
                                         << static_cast<double>(Expected) << " by "
                                         << static_cast<double>(Actual - Expected);
}

} // namespace

TEST(AngleConstants, AreTheNearest80BitValues)
{
    // The hexadecimal literals spell out all 64 bits of the significand, so no decimal conversion
    // can blur the comparison. HalfPi has the same digits with the exponent one lower.
    EXPECT_EQ(Pi, 0xC.90FDAA22168C235p-2L);
    EXPECT_EQ(HalfPi, 0xC.90FDAA22168C235p-3L);
}

TEST(NormalizeDegrees, ReducesToOneTurn)
{
    // Whole turns give 0, not 360, and 1000000 - 2777 * 360 leaves 280. The entry -1e-20 shows
    // that 360 itself can still come out: 360 - 1e-20 is too close to 360 to be represented
    // separately.
    const struct {
        long double in, out;
    } cases[] = {
        {0, 0},       {360, 0},     {720, 0},   {-360, 0},  {-90, 270}, {190, 190},
        {180, 180},   {540, 180},   {-180, 180}, {-540, 180}, {900, 180}, {1000000, 280},
        {-1e-20L, 360}, {359.5L, 359.5L}, {-0.25L, 359.75L},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NormalizeDegrees(c.in), c.out) << "NormalizeDegrees(" << static_cast<double>(c.in) << ")";
}

TEST(DegreeTrigonometry, ReducesBeforeConverting)
{
    // Equality is exact because both arguments reduce to the same number before the conversion to
    // radians: 390 to 30, -60 to 300 and -315 to 45.
    EXPECT_EQ(SinDeg(390), SinDeg(30));
    EXPECT_EQ(CosDeg(-60), CosDeg(300));
    EXPECT_EQ(TanDeg(-315), TanDeg(45));
    EXPECT_EQ(DegreesToRadians(180), Pi);
    EXPECT_EQ(DegreesToRadians(90), HalfPi);
    EXPECT_EQ(RadiansToDegrees(Pi), 180);
    EXPECT_TRUE(NearlyExact(SinDeg(30), 0.5L));
    EXPECT_TRUE(NearlyExact(CosDeg(60), 0.5L));
    EXPECT_TRUE(NearlyExact(TanDeg(45), 1));
}

TEST(DegreeTrigonometry, SinCosGivesTheSameValuesAsSinAndCos)
{
    for (const long double x : {0.0L, 30.0L, 89.999L, 133.162655L, -57.8L, 359.99L, -1e-20L, 123456.789L, 9e18L}) {
        long double sine, cosine;
        SinCosDeg(x, sine, cosine);
        EXPECT_EQ(sine, SinDeg(x)) << static_cast<double>(x);
        EXPECT_EQ(cosine, CosDeg(x)) << static_cast<double>(x);
    }
    long double sine = 1, cosine = 1;
    // From 2^63 on, both outputs become 0; starting them at 1 proves that they were written.
    // TanRad raises an invalid operation for the same argument, as 0/0 does.
    SineCosine(0x1p63L, sine, cosine);
    EXPECT_EQ(sine, 0);
    EXPECT_EQ(cosine, 0);
}

TEST(ArcTangent, CoversMinus90To270)
{
    EXPECT_EQ(ArcTan2Rad(0, 1), 0);
    EXPECT_EQ(ArcTan2Rad(0, -1), Pi);
    // The results fit arctan(y / x) with half a turn added when x is negative: -1 / -1 gives 45 +
    // 180 = 225, not -135, while -1 / 1 stays at -45.
    const struct {
        long double y, x, degrees;
    } cases[] = {
        {1, 1, 45}, {1, -1, 135}, {-1, -1, 225}, {-1, 1, -45}, {1, 0x1p-100L, 90},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(NearlyExact(ArcTan2Deg(c.y, c.x), c.degrees))
            << "ArcTan2Deg(" << static_cast<double>(c.y) << ", " << static_cast<double>(c.x) << ")";
}

TEST(ArcSineAndCosine, FollowFromTheArcTangent)
{
    EXPECT_EQ(ArcCosRad(0), HalfPi);
    EXPECT_TRUE(NearlyExact(ArcSinDeg(0.5L), 30));
    EXPECT_TRUE(NearlyExact(ArcSinDeg(-0.5L), -30));
    EXPECT_TRUE(NearlyExact(ArcCosRad(-0.5L), 2 * Pi / 3));
}

TEST(AngleHelpers, RaiseTheArithmeticsFaults)
{
    const long double huge = 0x1p63L;
    // The arc sine and cosine faults follow from a quotient with sqrt(1 - x^2): at 1 the root is
    // 0, at 1.5 its argument is negative, and the square of 1e2500 exceeds the long double range.
    // NormalizeDegrees fails once its argument no longer fits a signed 64-bit integer, as 1e19
    // does not.
    const struct {
        const char *call;
        // Wrapping the call delays it until RaisesFault runs it inside its try block; a direct
        // call would throw while the table is being built.
        std::function<long double()> operation;
        Raises kind;
    } cases[] = {
        {"ArcTan2Deg(1, 0)", [] { return ArcTan2Deg(1, 0); }, Raises::ZeroDivide},
        {"ArcTan2Deg(0, 0)", [] { return ArcTan2Deg(0, 0); }, Raises::InvalidOp},
        {"ArcTan2Rad(-1, -0)", [] { return ArcTan2Rad(-1, -0.0L); }, Raises::ZeroDivide},
        {"ArcTan2Rad(0, -0)", [] { return ArcTan2Rad(0, -0.0L); }, Raises::InvalidOp},
        {"ArcTan2Rad(1e4000, 1e-4000)", [] { return ArcTan2Rad(1e4000L, 1e-4000L); }, Raises::Overflow},
        {"ArcSinRad(1)", [] { return ArcSinRad(1); }, Raises::ZeroDivide},
        {"ArcSinRad(-1)", [] { return ArcSinRad(-1); }, Raises::ZeroDivide},
        {"ArcSinDeg(1)", [] { return ArcSinDeg(1); }, Raises::ZeroDivide},
        {"ArcCosRad(1)", [] { return ArcCosRad(1); }, Raises::ZeroDivide},
        {"ArcSinRad(1.5)", [] { return ArcSinRad(1.5L); }, Raises::InvalidOp},
        {"ArcCosRad(-2)", [] { return ArcCosRad(-2); }, Raises::InvalidOp},
        {"ArcSinRad(1e2500)", [] { return ArcSinRad(1e2500L); }, Raises::Overflow},
        {"ArcCosRad(-1e3000)", [] { return ArcCosRad(-1e3000L); }, Raises::Overflow},
        {"TanRad(2^63)", [huge] { return TanRad(huge); }, Raises::InvalidOp},
        {"TanRad(-1e30)", [] { return TanRad(-1e30L); }, Raises::InvalidOp},
        {"RadiansToDegrees(1e4931)", [] { return RadiansToDegrees(1e4931L); }, Raises::Overflow},
        {"NormalizeDegrees(1e19)", [] { return NormalizeDegrees(1e19L); }, Raises::InvalidOp},
        {"NormalizeDegrees(-1e25)", [] { return NormalizeDegrees(-1e25L); }, Raises::InvalidOp},
        {"NormalizeDegrees(inf)", [] { return NormalizeDegrees(HUGE_VALL); }, Raises::InvalidOp},
        {"SinDeg(NaN)", [] { return SinDeg(std::numeric_limits<long double>::quiet_NaN()); },
         Raises::InvalidOp},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(RaisesFault(c.operation, c.kind)) << c.call;
}

TEST(AngleHelpers, ServeAnglesUpToTheIntegerRange)
{
    // 9e18 degrees is 25e15 whole turns, still within 64 bits after the product.
    EXPECT_EQ(NormalizeDegrees(9e18L), 0);
    // The sum is exact in a 64-bit significand. In double, where neighbours here are 1024 apart,
    // the 90 would be lost.
    EXPECT_EQ(NormalizeDegrees(-9e18L + 90), 90);
    EXPECT_NO_THROW(TanRad(0x1p62L)) << "below 2^63 the sine and cosine are the true ones";
}
