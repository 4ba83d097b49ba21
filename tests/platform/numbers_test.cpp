/*
 * Checks reading numbers from text, writing them as text and narrowing an extended value to
 * double, each under more than one locale or at the limits of its range. The read and write tests
 * are tables: a row names a locale, the loop sets it and only then calls the converter, and the
 * result must match exactly. One test feeds written text back to the reader, so both must agree on
 * the separator. The last one gives the C library and Qt different locales and expects Qt's to
 * decide.
 */
#include "platform/exceptions.h"
#include "platform/qt/numbers.h"
#include "tests/support/process_locale.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <locale.h>
#include <string>

namespace {

using platform::ExtendedToDouble;
using platform::FloatToStr;
using platform::StrToFloatDef;

// Held exactly in binary, so a row that falls back to it can be compared without a tolerance.
constexpr long double Default = -7.25L;  // stands out from every value read below

using testsupport::TProcessLocale;

// expected is a long double because a value such as 1e400 has no finite double.
struct ReadCase {
    const char *locale;
    const char *text;
    long double expected;
};

// A number followed by anything but spaces counts as no number: "68 F" gives Default, not 68.
TEST(StrToFloatDef, ReadsTheWholeTextOrGivesTheDefault)
{
    // The L suffixes matter: 32.01 as a double literal differs from 32.01L in its low bits, and
    // the exact comparison would fail. Too small and too large are treated differently: 1E-5000
    // reads as zero, while 1E4933, just past the largest extended value of about 1.19E4932, gives
    // Default.
    const ReadCase cases[] = {
        {"en_US.UTF-8", "68", 68.0L},
        {"en_US.UTF-8", "  68  ", 68.0L},
        {"en_US.UTF-8", "-5", -5.0L},
        {"en_US.UTF-8", "+32.01", 32.01L},
        {"en_US.UTF-8", "59.74", 59.74L},
        {"en_US.UTF-8", "0", 0.0L},
        {"en_US.UTF-8", "1E3", 1000.0L},
        {"en_US.UTF-8", "2.5e+2", 250.0L},
        {"en_US.UTF-8", "1e-2", 0.01L},
        {"en_US.UTF-8", ".5", 0.5L},
        {"en_US.UTF-8", "5.", 5.0L},
        {"en_US.UTF-8", "1E400", 1e400L},        // beyond a double, inside the extended range
        {"en_US.UTF-8", "1E-5000", 0.0L},        // below the extended range: reads as zero
        {"en_US.UTF-8", "", Default},
        {"en_US.UTF-8", "   ", Default},
        {"en_US.UTF-8", "68,5", Default},        // the other locale's separator
        {"en_US.UTF-8", "1,000", Default},       // no thousands separators
        {"en_US.UTF-8", "68 F", Default},
        {"en_US.UTF-8", "6 8", Default},
        {"en_US.UTF-8", "abc", Default},
        {"en_US.UTF-8", "-", Default},
        {"en_US.UTF-8", ".", Default},
        {"en_US.UTF-8", "E5", Default},
        {"en_US.UTF-8", "1E", Default},
        {"en_US.UTF-8", "1E+", Default},
        {"en_US.UTF-8", "--5", Default},
        {"en_US.UTF-8", "0x10", Default},
        {"en_US.UTF-8", "inf", Default},
        {"en_US.UTF-8", "nan", Default},
        {"en_US.UTF-8", "\t5", Default},         // blanks are spaces
        {"en_US.UTF-8", "1E4933", Default},      // beyond the extended range
        {"en_US.UTF-8", "-1E4933", Default},
        {"de_DE.UTF-8", "68,5", 68.5L},
        {"de_DE.UTF-8", " -0,25E1 ", -2.5L},
        {"de_DE.UTF-8", "68.5", Default},
        {"de_DE.UTF-8", "1.000", Default},
        {"de_DE.UTF-8", "59,75", 59.75L},
        {"de_DE.UTF-8", "32,01", 32.01L},
        {"de_DE.UTF-8", "37,3409487562938", 37.3409487562938L},
        {"de_DE.UTF-8", "1E400", 1e400L},
        {"de_DE.UTF-8", "1,5e-6", 1.5e-6L},
        {"tr_TR.UTF-8", "68,5", 68.5L},
        {"tr_TR.UTF-8", "2,5e+2", 250.0L},
        {"tr_TR.UTF-8", "68.5", Default},
        {"tr_TR.UTF-8", "inf", Default},
    };
    for (const ReadCase &c : cases) {
        // Built inside the loop, so one row's locale object is destroyed before the next row's is
        // built.
        TProcessLocale locale(c.locale);
        REQUIRE_PROCESS_LOCALE(locale, c.locale);
        EXPECT_EQ(StrToFloatDef(QString::fromUtf8(c.text), Default), c.expected)
            << c.locale << " \"" << c.text << "\"";
    }
}

// The limit lies half a spacing above DBL_MAX, not at DBL_MAX itself: what rounds back to a finite
// double passes, and what would round to infinity raises.
TEST(ExtendedToDouble, RaisesOverflowOnlyBeyondTheLargestDouble)
{
    const long double largest = DBL_MAX;
    // 2 to the power 1024 - 53 = 971. A quarter or half of it added to DBL_MAX still fits the
    // longer significand of an extended value, so the sums below are exact.
    const long double ulp = std::ldexp(1.0L, DBL_MAX_EXP - DBL_MANT_DIG);  // spacing of doubles at DBL_MAX

    EXPECT_EQ(ExtendedToDouble(68.0L), 68.0);
    EXPECT_EQ(ExtendedToDouble(largest), DBL_MAX);
    EXPECT_EQ(ExtendedToDouble(largest + ulp / 4), DBL_MAX);  // rounds down to the largest double
    EXPECT_EQ(ExtendedToDouble(1e-400L), 0.0);                 // underflow passes
    // Infinity and NaN pass through unchanged; only a finite value that no longer fits raises.
    EXPECT_TRUE(std::isinf(ExtendedToDouble(std::numeric_limits<long double>::infinity())));
    EXPECT_TRUE(std::isnan(ExtendedToDouble(std::numeric_limits<long double>::quiet_NaN())));

    // DBL_MAX has an odd significand, so round-half-to-even takes the tie upwards, out of the
    // range of a double.
    EXPECT_THROW(ExtendedToDouble(largest + ulp / 2), platform::EOverflow);  // the tie rounds up
    EXPECT_THROW(ExtendedToDouble(1e400L), platform::EOverflow);
    EXPECT_THROW(ExtendedToDouble(-1e400L), platform::EOverflow);
}

// Joins the two steps: the text is a valid extended number, so the error has to come from the
// narrowing and not from the reading.
TEST(ExtendedToDouble, TemperatureTypedAsOneEFourHundredOverflows)
{
    TProcessLocale locale("en_US.UTF-8");
    REQUIRE_PROCESS_LOCALE(locale, "en_US.UTF-8");
    try {
        // Had the reader given its default 0, nothing would be thrown and the next line would
        // report it.
        ExtendedToDouble(StrToFloatDef(QStringLiteral("1E400"), 0));
        ADD_FAILURE() << "no overflow";
    } catch (const platform::EOverflow &e) {
        // EXPECT_THROW checks only the type, so the exception is caught here to compare its text
        // too.
        EXPECT_EQ(e.Message(), "Floating point overflow");
    }
}

struct WriteCase {
    const char *locale;
    long double value;
    const char *expected;
};

// At most 15 significant digits, without trailing zeros. Values from 0.00001 up to below 1E15 are
// written in fixed form, others with an exponent that has neither a plus sign nor padding.
// Negative zero loses its sign.
TEST(FloatToStr, WritesTheGeneralFormat)
{
    // For example, 123456789012345678 has 18 digits: rounding to 15 gives 1.23456789012346, and
    // the exponent is 17. 0.0000099999 is just below 0.00001 and so becomes 9.9999E-6.
    const WriteCase cases[] = {
        {"en_US.UTF-8", 9.0L, "9"},
        {"en_US.UTF-8", 60.0L, "60"},
        {"en_US.UTF-8", 100.0L, "100"},
        {"en_US.UTF-8", 0.0L, "0"},
        {"en_US.UTF-8", -0.0L, "0"},
        {"en_US.UTF-8", -3.0L, "-3"},
        {"en_US.UTF-8", 0.5L, "0.5"},
        {"en_US.UTF-8", 32.01L, "32.01"},
        {"en_US.UTF-8", 1.0L / 3.0L, "0.333333333333333"},
        {"en_US.UTF-8", 2.0L / 3.0L, "0.666666666666667"},
        {"en_US.UTF-8", 99.9999999999999L, "99.9999999999999"},
        {"en_US.UTF-8", 99.99999999999999L, "100"},            // 16th digit rounds away
        {"en_US.UTF-8", 1234567.5L, "1234567.5"},              // no thousands separator
        {"en_US.UTF-8", 999999999999999.0L, "999999999999999"}, // 15 integer digits: still fixed
        {"en_US.UTF-8", 1e15L, "1E15"},
        {"en_US.UTF-8", 123456789012345678.0L, "1.23456789012346E17"},
        {"en_US.UTF-8", 1e20L, "1E20"},
        {"en_US.UTF-8", -2.25e100L, "-2.25E100"},
        {"en_US.UTF-8", 1e4000L, "1E4000"},
        {"en_US.UTF-8", 0.00001L, "0.00001"},
        {"en_US.UTF-8", 0.000015L, "0.000015"},
        {"en_US.UTF-8", 0.0000099999L, "9.9999E-6"},
        {"en_US.UTF-8", 1.5e-6L, "1.5E-6"},
        {"en_US.UTF-8", -1e-300L, "-1E-300"},
        {"en_US.UTF-8", std::numeric_limits<long double>::infinity(), "INF"},
        {"en_US.UTF-8", -std::numeric_limits<long double>::infinity(), "-INF"},
        {"en_US.UTF-8", std::numeric_limits<long double>::quiet_NaN(), "NAN"},
        {"de_DE.UTF-8", 0.5L, "0,5"},
        {"de_DE.UTF-8", 1234567.5L, "1234567,5"},
        {"de_DE.UTF-8", 1.5e-6L, "1,5E-6"},
        {"de_DE.UTF-8", 100.0L, "100"},
        {"de_DE.UTF-8", 9.0L, "9"},
        {"de_DE.UTF-8", 18.0L, "18"},
        {"de_DE.UTF-8", 1.0L / 3.0L, "0,333333333333333"},
        {"de_DE.UTF-8", 226.749147808759L / 100, "2,26749147808759"},
        {"de_DE.UTF-8", -2.25e100L, "-2,25E100"},
        {"tr_TR.UTF-8", 0.5L, "0,5"},
        {"tr_TR.UTF-8", 60.0L, "60"},
        {"tr_TR.UTF-8", 1.5e-6L, "1,5E-6"},
    };
    for (const WriteCase &c : cases) {
        TProcessLocale locale(c.locale);
        REQUIRE_PROCESS_LOCALE(locale, c.locale);
        // The cast to double serves only the failure message; the comparison uses the text of the
        // full value.
        EXPECT_EQ(FloatToStr(c.value).toStdString(), c.expected) << c.locale << " " << static_cast<double>(c.value);
    }
}

TEST(FloatToStr, TextReadsBackAsTheValueToFifteenDigits)
{
    TProcessLocale locale("de_DE.UTF-8");
    REQUIRE_PROCESS_LOCALE(locale, "de_DE.UTF-8");
    for (const long double value : {37.3409487562938L, 0.0123456789012345L, -4.5e-9L, 6.02214076e23L}) {
        const long double back = StrToFloatDef(FloatToStr(value), Default);
        // The ratio makes the tolerance relative, so one limit suits both 4.5e-9 and 6e23.
        // Rounding to 15 digits shifts a value by at most 5e-15 of itself, inside 1e-14. A failed
        // read would give Default and a ratio far from 1.
        EXPECT_NEAR(static_cast<double>(back / value), 1.0, 1e-14) << FloatToStr(value).toStdString();
    }
}

// Only our layer's locale counts: the C library's own, set process-wide to another
// separator, changes nothing.
TEST(Numbers, TheCLibraryLocaleChangesNothing)
{
    const struct {
        const char *cLibrary;
        const char *ours;
        const char *typed;
        long double read;
        long double written;
        const char *text;
    } cases[] = {
        {"de_DE.UTF-8", "en_US", "68.5", 68.5L, 2.5L, "2.5"},
        {"de_DE.UTF-8", "en_US", "68,5", Default, 9.0L, "9"},
        {"de_DE.UTF-8", "C", "32.01", 32.01L, 1e20L, "1E20"},
        {"en_US.UTF-8", "de_DE", "68,5", 68.5L, 2.5L, "2,5"},
        {"C", "de_DE", "59,75", 59.75L, 0.25L, "0,25"},
        {"tr_TR.UTF-8", "en_US", "-0.25E1", -2.5L, 1.5e-6L, "1.5E-6"},
    };
    for (const auto &c : cases) {
        TProcessLocale locale(c.cLibrary);
        REQUIRE_PROCESS_LOCALE(locale, c.cLibrary);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.ours)));
        // Copied into a string, because localeconv returns storage that later calls may overwrite.
        const std::string separator = std::localeconv()->decimal_point;
        // In the second row the C library is German and would take "68,5", yet the English layer
        // has to refuse it.
        EXPECT_EQ(StrToFloatDef(QString::fromLatin1(c.typed), Default), c.read) << c.cLibrary << " " << c.typed;
        EXPECT_EQ(FloatToStr(c.written).toStdString(), c.text) << c.cLibrary << " " << c.text;
        // Neither the process's locale nor the thread's is left changed.
        EXPECT_EQ(std::localeconv()->decimal_point, separator) << c.cLibrary;
        // A null handle only asks for the thread's locale; LC_GLOBAL_LOCALE means the thread has
        // none of its own.
        EXPECT_EQ(uselocale(locale_t(nullptr)), LC_GLOBAL_LOCALE) << c.cLibrary;
    }
}

} // namespace
