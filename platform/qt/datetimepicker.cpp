#include "platform/qt/datetimepicker.h"

#include "platform/qt/dates.h"

#include <QCalendarWidget>

#include <cmath>

namespace platform {

namespace {

// The range of days the picker offers.
const QDate FirstDay(1601, 1, 1);
const QDate LastDay(9999, 12, 31);

} // namespace

TDateTimePicker::TDateTimePicker(QWidget *Parent) : QDateEdit(Parent), TimeOfDay(0)
{
    setDateRange(FirstDay, LastDay);
    // Its year has four digits, so every day of the range can be shown and typed.
    setDisplayFormat(ShortDateFormat());
    setCalendarPopup(true);
    SetDate(InitialValue);
}

TDateTime TDateTimePicker::Date() const
{
    const TDateTime day = DateTimeFromDate(date());
    return day < 0 ? day - TimeOfDay : day + TimeOfDay;
}

void TDateTimePicker::SetDate(TDateTime Value)
{
    const double day = std::trunc(Value);
    TimeOfDay = std::fabs(Value - day);
    setDate(DateFromDateTime(day));
}

bool TDateTimePicker::focusNextPrevChild(bool Next)
{
    return QAbstractSpinBox::focusNextPrevChild(Next);
}

} // namespace platform
