// Calendar days, months and the short date format for TDateTime values.
#pragma once

#include "platform/datetime.h"

#include <QDate>
#include <QString>

namespace platform {

// The calendar day of Value. The whole part counts days from 1899-12-30; the fraction is the
// time of day in both directions, so before 1899-12-30 the day is the whole part toward zero
// (-1.25 is 1899-12-29 at 6h, -18095.52 is 1850-06-15). Invalid QDate for NaN, infinities or
// a day outside QDate's range.
QDate DateFromDateTime(TDateTime Value);

// Date at 0h as a TDateTime (1899-12-30 is 0, 1899-12-29 is -1). Throws EConvertError
// "Invalid argument to date encode" for an invalid QDate or one outside years 1..9999.
TDateTime DateTimeFromDate(const QDate &Date);

// The month, 1 to 12, of Value's calendar day. Throws EConvertError
// "Invalid argument to date encode" when Value has no calendar day.
int MonthOf(TDateTime Value);

// Value's calendar day in the short date format (ShortDateFormat), without the time of day;
// empty text when Value has no calendar day.
QString DateToStr(TDateTime Value);

// The short date format as a Qt date pattern ("d", "dd", "M", "MM", "yyyy", ...), its year
// always four digits: a two-digit "yy" is widened, so that 1903 and 2003 differ. The one
// format of the date picker and of every date the program writes. Follows
// QLocale().dateFormat(QLocale::ShortFormat) until SetShortDateFormat sets a pattern of its
// own for the rest of the run; setting an empty pattern follows the locale again.
QString ShortDateFormat();
void SetShortDateFormat(const QString &Format);

} // namespace platform
