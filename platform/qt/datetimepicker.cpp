#include "platform/qt/datetimepicker.h"

#include "platform/qt/dates.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The range of days the picker offers.
const QDate FirstDay(1601, 1, 1);
const QDate LastDay(9999, 12, 31);

// A line edit draws its text 2 pixels inside its contents on either side.
constexpr int LineEditMargins = 2 * 2;
// Lettering is narrowed no further than this, in percent of its width.
constexpr int NarrowestStretch = 50;

// The width of the widest date that Format writes in Locale with Font: every day and month
// of a leap year, with years of different digits.
int WidestDateWidth(const QLocale &Locale, const QString &Format, const QFont &Font)
{
    const QFontMetrics metrics(Font);
    int widest = 0;
    for (QDate day(2000, 1, 1); day.year() == 2000; day = day.addDays(1))
        for (const int year : {2000, 1888, 9999})
            widest = std::max(widest, metrics.horizontalAdvance(Locale.toString(QDate(year, day.month(), day.day()), Format)));
    return widest;
}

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

void TDateTimePicker::changeEvent(QEvent *Event)
{
    QDateEdit::changeEvent(Event);
    if (Event->type() == QEvent::FontChange)
        FitDateToField();
}

void TDateTimePicker::resizeEvent(QResizeEvent *Event)
{
    QDateEdit::resizeEvent(Event);
    FitDateToField();
}

void TDateTimePicker::FitDateToField()
{
    QLineEdit *field = lineEdit();
    const QMargins margins = field->textMargins();
    const int room = field->contentsRect().width() - margins.left() - margins.right() - LineEditMargins;
    QFont lettering = font();
    const int widest = WidestDateWidth(locale(), displayFormat(), lettering);
    if (widest > room && room > 0) {
        // Narrower by whole percents until it fits: the font's advances are rounded.
        for (int stretch = std::max(NarrowestStretch, room * 100 / widest);; --stretch) {
            lettering.setStretch(stretch);
            if (stretch <= NarrowestStretch || WidestDateWidth(locale(), displayFormat(), lettering) <= room)
                break;
        }
    }
    field->setFont(lettering);
}

} // namespace platform
