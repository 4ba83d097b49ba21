#include "dates.h"

#include "platform/exceptions.h"

#include <QLocale>

#include <cmath>

namespace platform {

namespace {

const QDate DayZero(1899, 12, 30);

// Days beyond this distance from day zero are far outside every calendar the program shows.
constexpr double LargestDayCount = 1e9;

QString &ownShortDateFormat()
{
    static QString format;
    return format;
}

// Pattern with every two-digit year ("yy") made four digits ("yyyy"); quoted text and
// years already four digits long stay as they are.
QString WithFourDigitYear(const QString &Pattern)
{
    QString widened;
    bool quoted = false;
    for (qsizetype i = 0; i < Pattern.size();) {
        const QChar c = Pattern[i];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            widened += c;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (!quoted && c == QLatin1Char('y') && i + run < Pattern.size() && Pattern[i + run] == c)
            ++run;
        widened += (!quoted && c == QLatin1Char('y') && run == 2) ? QStringLiteral("yyyy") : Pattern.mid(i, run);
        i += run;
    }
    return widened;
}

} // namespace

QDate DateFromDateTime(TDateTime Value)
{
    if (!std::isfinite(Value) || std::fabs(Value) > LargestDayCount)
        return QDate();
    // The fraction is the time of day on both sides of day zero: the day is the whole part.
    return DayZero.addDays(static_cast<qint64>(std::trunc(Value)));
}

TDateTime DateTimeFromDate(const QDate &Date)
{
    if (!Date.isValid())
        throw EConvertError("Invalid argument to date encode");
    return EncodeDate(Date.year(), Date.month(), Date.day());
}

int MonthOf(TDateTime Value)
{
    const QDate date = DateFromDateTime(Value);
    if (!date.isValid())
        throw EConvertError("Invalid argument to date encode");
    return date.month();
}

QString DateToStr(TDateTime Value)
{
    const QDate date = DateFromDateTime(Value);
    if (!date.isValid())
        return QString();
    return QLocale().toString(date, ShortDateFormat());
}

QString ShortDateFormat()
{
    const QString &format = ownShortDateFormat();
    return WithFourDigitYear(format.isEmpty() ? QLocale().dateFormat(QLocale::ShortFormat) : format);
}

void SetShortDateFormat(const QString &Format)
{
    ownShortDateFormat() = Format;
}

} // namespace platform
