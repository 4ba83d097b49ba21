/*
 * Checks the conversions between QDate and TDateTime, a double counting days from 30 December 1899
 * with the time of day as its fraction, and the month and short date text taken from such values.
 * The day is the whole part with the fraction cut off toward zero, so below zero the time of day
 * makes the number more negative. The text tests depend on two process-wide settings, the short
 * date pattern and the default QLocale, which their fixture restores after each test.
 */
#include "platform/exceptions.h"
#include "platform/qt/dates.h"
#include "tests/support/process_locale.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

namespace {

using platform::DateFromDateTime;
using platform::DateTimeFromDate;
using platform::TDateTime;

// The date picker's time of day, 12:33:40.495, as a day fraction.
constexpr double PickerTimeOfDay = 0.5233853588;

// Serves both directions: one table turns value into day, the other day into value, where the
// values are whole numbers.
struct DayCase {
    TDateTime value;
    QDate day;
};

// Cutting toward zero differs from rounding down only for negative fractions: -1.9999 gives -1, 29
// December, where rounding down would give -2, 28 December. Day zero therefore takes in everything
// between -1 and 1.
TEST(DateFromDateTime, TheWholePartIsTheDayOnBothSidesOfDayZero)
{
    // The last two rows are the ends of the supported calendar, the first day of year 1 and the
    // last of year 9999.
    const DayCase cases[] = {
        {0.0, QDate(1899, 12, 30)},
        {0.75, QDate(1899, 12, 30)},
        {-0.5, QDate(1899, 12, 30)},            // half a day before midnight of day zero is still day zero
        {1.0, QDate(1899, 12, 31)},
        {2.0, QDate(1900, 1, 1)},
        {60.0, QDate(1900, 2, 28)},
        {61.0, QDate(1900, 3, 1)},              // 1900 has no 29 February
        {-1.0, QDate(1899, 12, 29)},
        {-1.5233853588, QDate(1899, 12, 29)},
        {-1.9999, QDate(1899, 12, 29)},
        {-18095.5233853588, QDate(1850, 6, 15)},
        {37622.5233853588, QDate(2003, 1, 1)},
        {37623.5233853588, QDate(2003, 1, 2)},
        {-693593.0, QDate(1, 1, 1)},
        {2958465.99, QDate(9999, 12, 31)},
    };
    for (const DayCase &c : cases)
        EXPECT_EQ(DateFromDateTime(c.value), c.day) << c.value;
}

// NaN and the infinities have no whole part, and 1e300 is finite but far beyond any integer day
// number, so it has to be caught by range before a conversion to an integer. The answer is an
// invalid QDate, not an exception.
TEST(DateFromDateTime, ValuesWithoutACalendarDayGiveAnInvalidDate)
{
    for (const TDateTime value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(), 1e300})
        EXPECT_FALSE(DateFromDateTime(value).isValid()) << value;
}

// Whole day counts of this size are exact in a double, so plain equality is enough.
TEST(DateTimeFromDate, DaysAtMidnight)
{
    const DayCase cases[] = {
        {0.0, QDate(1899, 12, 30)},
        {-1.0, QDate(1899, 12, 29)},
        {-18095.0, QDate(1850, 6, 15)},
        {37622.0, QDate(2003, 1, 1)},
        {37623.0, QDate(2003, 1, 2)},
        {-693593.0, QDate(1, 1, 1)},
        {2958465.0, QDate(9999, 12, 31)},
    };
    for (const DayCase &c : cases)
        EXPECT_EQ(DateTimeFromDate(c.day), c.value) << c.day.toString(Qt::ISODate).toStdString();
}

TEST(DateTimeFromDate, DatesOutsideTheCalendarAreRefused)
{
    // A null date and the two direct neighbours of the supported range: QDate has no year 0, so 31
    // December of year -1 is the day before 1 January of year 1.
    for (const QDate &date : {QDate(), QDate(10000, 1, 1), QDate(-1, 12, 31)}) {
        // Caught by hand instead of with EXPECT_THROW so that the message can be compared as well.
        try {
            DateTimeFromDate(date);
            ADD_FAILURE() << "accepted " << date.toString(Qt::ISODate).toStdString();
        } catch (const platform::EConvertError &e) {
            EXPECT_EQ(e.Message(), "Invalid argument to date encode");
        }
    }
}

// The picker keeps its time of day: forwards it adds to the day number, before day zero it is
// taken off the negative day number; either way the day reads back unchanged.
TEST(DateTimeFromDate, PickerValuesReadBackAsTheirDay)
{
    const struct {
        QDate day;
        TDateTime pickerValue;
    } cases[] = {
        {QDate(2003, 1, 1), 37622.5233853588},
        {QDate(2003, 1, 2), 37623.5233853588},
        {QDate(1899, 12, 30), 0.5233853588},
        {QDate(1899, 12, 29), -1.5233853588},
        {QDate(1850, 6, 15), -18095.5233853588},
    };
    for (const auto &c : cases) {
        const TDateTime day = DateTimeFromDate(c.day);
        // For 29 December 1899 the day is -1 and the result -1.523. Adding the time instead would
        // give -0.477, whose whole part is 0, and the date would read back as 30 December.
        const TDateTime value = day < 0 ? day - PickerTimeOfDay : day + PickerTimeOfDay;
        EXPECT_DOUBLE_EQ(value, c.pickerValue) << c.day.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(DateFromDateTime(value), c.day);
    }
}

TEST(MonthOf, MonthOfTheCalendarDay)
{
    // 37621.9 is a tenth of a day short of 1 January 2003, so rounding to the nearest day would
    // give month 1 instead of 12. 60 and 61 sit on either side of the end of February 1900.
    const struct {
        TDateTime value;
        int month;
    } cases[] = {
        {37622.5233853588, 1},
        {37621.9, 12},                           // 2002-12-31 late in the evening
        {37786.5233853588, 6},                   // 2003-06-14
        {-1.5233853588, 12},
        {-18095.5233853588, 6},
        {60.0, 2},
        {61.0, 3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::MonthOf(c.value), c.month) << c.value;
    // Unlike DateFromDateTime, which returns an invalid date, MonthOf has no value to stand for
    // "no month" and throws.
    EXPECT_THROW(platform::MonthOf(std::numeric_limits<double>::quiet_NaN()), platform::EConvertError);
}

// Keeps changes to the default locale and to the date pattern from reaching later tests.
class ShortDateFormatTest : public ::testing::Test {
protected:
    void SetUp() override { FLocale = QLocale(); }
    void TearDown() override
    {
        QLocale::setDefault(FLocale);
        // An empty pattern means that the locale's format applies again.
        platform::SetShortDateFormat(QString());
    }

private:
    QLocale FLocale;
};

TEST_F(ShortDateFormatTest, OwnPatternWritesTheDayWithoutTheTime)
{
    platform::SetShortDateFormat(QStringLiteral("M/d/yyyy"));
    const struct {
        TDateTime value;
        const char *text;
    } cases[] = {
        {37786.5233853588, "6/14/2003"},
        {37622.5233853588, "1/1/2003"},
        {-1.5233853588, "12/29/1899"},
        {-18095.5233853588, "6/15/1850"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(platform::DateToStr(c.value).toStdString(), c.text) << c.value;
    // A value without a day gives empty text here, with no exception.
    EXPECT_EQ(platform::DateToStr(std::numeric_limits<double>::quiet_NaN()), QString());
}

TEST_F(ShortDateFormatTest, FollowsTheLocaleUntilSetAndAgainAfterAnEmptyPattern)
{
    testsupport::TProcessLocale locale("de_DE.UTF-8");
    REQUIRE_PROCESS_LOCALE(locale, "de_DE.UTF-8");
    EXPECT_EQ(platform::ShortDateFormat(), QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(platform::DateToStr(37786.5233853588), QStringLiteral("14.06.2003"));

    platform::SetShortDateFormat(QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(platform::ShortDateFormat(), QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(platform::DateToStr(37786.5233853588), QStringLiteral("2003-06-14"));

    // After the reset the format is taken from the default locale at the time of the call, so the
    // change to US English on the next line must show at once.
    platform::SetShortDateFormat(QString());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(platform::ShortDateFormat(), QStringLiteral("M/d/yyyy"));
}

// The locale's short date, its year always written with four digits: the century is
// never lost, whatever the locale's own pattern.
TEST_F(ShortDateFormatTest, TheYearKeepsItsCentury)
{
    // Days 37786 and 1261 are 14 June of 2003 and of 1903; with a two-digit year both would read
    // "6/14/03". The widening also applies to an own pattern, "d/M/yy" giving "14/6/2003", but not
    // to letters inside quotes.
    const struct {
        const char *locale;
        const char *ownPattern; // empty: the locale's
        TDateTime value;
        const char *text;
    } cases[] = {
        {"en_US.UTF-8", "", 37786.5233853588, "6/14/2003"},
        {"en_US.UTF-8", "", 1261.5233853588, "6/14/1903"},
        {"en_US.UTF-8", "", 37622.5233853588, "1/1/2003"},
        {"de_DE.UTF-8", "", 37622.5233853588, "01.01.2003"},
        {"de_DE.UTF-8", "", 1261.5233853588, "14.06.1903"},
        {"tr_TR.UTF-8", "", 37786.5233853588, "14.06.2003"},
        {"C", "", 37786.5233853588, "14 Jun 2003"},
        {"C", "d/M/yy", 37786.5233853588, "14/6/2003"},
        {"C", "yyyy.MM.dd", 37786.5233853588, "2003.06.14"},
        {"C", "d 'yy' yy", 37786.5233853588, "14 yy 2003"},     // quoted text stays
    };
    for (const auto &c : cases) {
        testsupport::TProcessLocale locale(c.locale);
        REQUIRE_PROCESS_LOCALE(locale, c.locale);
        // Set in each round, empty or not, so that no row inherits the pattern of the one before.
        platform::SetShortDateFormat(QString::fromLatin1(c.ownPattern));
        EXPECT_EQ(platform::DateToStr(c.value).toStdString(), c.text) << c.locale << " " << c.ownPattern;
    }
}

} // namespace
