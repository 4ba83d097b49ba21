/*
 * Pins down how numbers are read from text, written as text and narrowed from long double to
 * double. The reading and writing tables run each row under its own default locale, set by
 * LocaleScope, because the decimal separator depends on it. Expected values are long double
 * literals, so results are compared at full precision, and rows such as 1E400 need a long double
 * with a wider range than double. The last test joins both directions by reading back what
 * FloatToStr wrote.
 */
#include "platform/exceptions.h"
#include "platform/qt/numbers.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

using platform::ExtendedToDouble;
using platform::FloatToStr;
using platform::StrToFloatDef;

constexpr long double Default = -7.25L;  // stands out from every value read below

// Sets the default locale for one test and puts the previous one back.
class LocaleScope {
public:
    // QLocale() copies the current default, and the member is initialised before the body replaces
    // it. The scope must be a named variable: a temporary would put the old locale back at the end
    // of its own statement.
    explicit LocaleScope(const char *Name) : FPrevious(QLocale()) { QLocale::setDefault(QLocale(QString::fromLatin1(Name))); }
    ~LocaleScope() { QLocale::setDefault(FPrevious); }

private:
    QLocale FPrevious;
};

struct ReadCase {
    const char *locale;
    const char *text;
    long double expected;
};

// Text that is not a number as a whole gives the default, with no partial reading: "68 F" is not
// 68. Spaces at the ends are allowed, so " -0,25E1 " under de_DE is -0.25 times 10, which is -2.5.
// Too small a number is still a value, zero, while too large a one gives the default.
TEST(StrToFloatDef, ReadsTheWholeTextOrGivesTheDefault)
{
    const ReadCase cases[] = {
        {"en_US", "68", 68.0L},
        {"en_US", "  68  ", 68.0L},
        {"en_US", "-5", -5.0L},
        {"en_US", "+32.01", 32.01L},
        {"en_US", "59.74", 59.74L},
        {"en_US", "0", 0.0L},
        {"en_US", "1E3", 1000.0L},
        {"en_US", "2.5e+2", 250.0L},
        {"en_US", "1e-2", 0.01L},
        {"en_US", ".5", 0.5L},
        {"en_US", "5.", 5.0L},
        {"en_US", "1E400", 1e400L},        // beyond a double, inside the extended range
        {"en_US", "1E-5000", 0.0L},        // below the extended range: reads as zero
        {"en_US", "", Default},
        {"en_US", "   ", Default},
        {"en_US", "68,5", Default},        // the other locale's separator
        {"en_US", "1,000", Default},       // no thousands separators
        {"en_US", "68 F", Default},
        {"en_US", "6 8", Default},
        {"en_US", "abc", Default},
        {"en_US", "-", Default},
        {"en_US", ".", Default},
        {"en_US", "E5", Default},
        {"en_US", "1E", Default},
        {"en_US", "1E+", Default},
        {"en_US", "--5", Default},
        {"en_US", "0x10", Default},
        {"en_US", "inf", Default},
        {"en_US", "nan", Default},
        {"en_US", "\t5", Default},         // blanks are spaces
        {"en_US", "1E4933", Default},      // beyond the extended range
        {"en_US", "-1E4933", Default},
        {"de_DE", "68,5", 68.5L},
        {"de_DE", " -0,25E1 ", -2.5L},
        {"de_DE", "68.5", Default},
        {"de_DE", "1.000", Default},
    };
    for (const ReadCase &c : cases) {
        LocaleScope locale(c.locale);
        EXPECT_EQ(StrToFloatDef(QString::fromUtf8(c.text), Default), c.expected)
            << c.locale << " \"" << c.text << "\"";
    }
}

TEST(ExtendedToDouble, RaisesOverflowOnlyBeyondTheLargestDouble)
{
    const long double largest = DBL_MAX;
    // This is 2^(1024-53) = 2^971 for the usual 64-bit double.
    const long double ulp = std::ldexp(1.0L, DBL_MAX_EXP - DBL_MANT_DIG);  // spacing of doubles at DBL_MAX

    EXPECT_EQ(ExtendedToDouble(68.0L), 68.0);
    EXPECT_EQ(ExtendedToDouble(largest), DBL_MAX);
    EXPECT_EQ(ExtendedToDouble(largest + ulp / 4), DBL_MAX);  // rounds down to the largest double
    EXPECT_EQ(ExtendedToDouble(1e-400L), 0.0);                 // underflow passes
    // Infinity and NaN pass through; only a finite value that does not fit raises the error.
    EXPECT_TRUE(std::isinf(ExtendedToDouble(std::numeric_limits<long double>::infinity())));
    EXPECT_TRUE(std::isnan(ExtendedToDouble(std::numeric_limits<long double>::quiet_NaN())));

    // This value is midway between DBL_MAX and 2^1024. The last mantissa bit of DBL_MAX is 1, so
    // rounding to even goes up, out of the range of double.
    EXPECT_THROW(ExtendedToDouble(largest + ulp / 2), platform::EOverflow);  // the tie rounds up
    EXPECT_THROW(ExtendedToDouble(1e400L), platform::EOverflow);
    EXPECT_THROW(ExtendedToDouble(-1e400L), platform::EOverflow);
}

TEST(ExtendedToDouble, TemperatureTypedAsOneEFourHundredOverflows)
{
    LocaleScope locale("en_US");
    try {
        // Reading succeeds, since 1E400 fits the extended type; it is the narrowing that throws.
        // The next line is reached only when nothing was thrown.
        ExtendedToDouble(StrToFloatDef(QStringLiteral("1E400"), 0));
        ADD_FAILURE() << "no overflow";
    } catch (const platform::EOverflow &e) {
        EXPECT_EQ(e.Message(), "Floating point overflow");
    }
}

struct WriteCase {
    const char *locale;
    long double value;
    const char *expected;
};

// Values are rounded to 15 significant digits, then written in fixed form from 0.00001 up to below
// 1E15 and with an exponent outside that. 123456789012345678 keeps 123456789012345, and the next
// digit, 6, rounds it up to 1.23456789012346E17. The exponent has no plus sign and no leading
// zeros, and negative zero loses its sign.
TEST(FloatToStr, WritesTheGeneralFormat)
{
    const WriteCase cases[] = {
        {"en_US", 9.0L, "9"},
        {"en_US", 60.0L, "60"},
        {"en_US", 100.0L, "100"},
        {"en_US", 0.0L, "0"},
        {"en_US", -0.0L, "0"},
        {"en_US", -3.0L, "-3"},
        {"en_US", 0.5L, "0.5"},
        {"en_US", 32.01L, "32.01"},
        {"en_US", 1.0L / 3.0L, "0.333333333333333"},
        {"en_US", 2.0L / 3.0L, "0.666666666666667"},
        {"en_US", 99.9999999999999L, "99.9999999999999"},
        {"en_US", 99.99999999999999L, "100"},            // 16th digit rounds away
        {"en_US", 1234567.5L, "1234567.5"},              // no thousands separator
        {"en_US", 999999999999999.0L, "999999999999999"}, // 15 integer digits: still fixed
        {"en_US", 1e15L, "1E15"},
        {"en_US", 123456789012345678.0L, "1.23456789012346E17"},
        {"en_US", 1e20L, "1E20"},
        {"en_US", -2.25e100L, "-2.25E100"},
        {"en_US", 1e4000L, "1E4000"},
        {"en_US", 0.00001L, "0.00001"},
        {"en_US", 0.000015L, "0.000015"},
        {"en_US", 0.0000099999L, "9.9999E-6"},
        {"en_US", 1.5e-6L, "1.5E-6"},
        {"en_US", -1e-300L, "-1E-300"},
        {"en_US", std::numeric_limits<long double>::infinity(), "INF"},
        {"en_US", -std::numeric_limits<long double>::infinity(), "-INF"},
        {"en_US", std::numeric_limits<long double>::quiet_NaN(), "NAN"},
        {"de_DE", 0.5L, "0,5"},
        {"de_DE", 1234567.5L, "1234567,5"},
        {"de_DE", 1.5e-6L, "1,5E-6"},
        {"de_DE", 100.0L, "100"},
    };
    for (const WriteCase &c : cases) {
        LocaleScope locale(c.locale);
        EXPECT_EQ(FloatToStr(c.value).toStdString(), c.expected) << c.locale << " " << static_cast<double>(c.value);
    }
}

TEST(FloatToStr, TextReadsBackAsTheValueToFifteenDigits)
{
    LocaleScope locale("de_DE");
    for (const long double value : {37.3409487562938L, 0.0123456789012345L, -4.5e-9L, 6.02214076e23L}) {
        const long double back = StrToFloatDef(FloatToStr(value), Default);
        // The ratio is checked because the values run from 1e-9 to 1e23, where no single absolute
        // tolerance would fit. Rounding to 15 digits changes a value by at most 5 parts in 1e15,
        // which is inside the limit.
        EXPECT_NEAR(static_cast<double>(back / value), 1.0, 1e-14) << FloatToStr(value).toStdString();
    }
}

} // namespace
