// TDateTimePicker: a date field in the locale's short date format with a drop-down
// month calendar. Its value is a TDateTime whose whole part is the shown day and whose
// time of day stays that of the initial value for every day picked.
#pragma once

#include "platform/datetime.h"

#include <QDateEdit>

namespace platform {

class TDateTimePicker : public QDateEdit {
    Q_OBJECT
public:
    // The initial value: 2003-01-01 at 12:33:40.495.
    static constexpr TDateTime InitialValue = 37622.5233853588;

    explicit TDateTimePicker(QWidget *Parent = nullptr);

    // The shown day with the kept time of day: day number + time for days from
    // 1899-12-30 on, day number - time before (1899-12-29 gives -1.5233853588).
    TDateTime Date() const;
    // Shows the day of Value and keeps its time of day from now on. dateChanged fires
    // when the day changes.
    void SetDate(TDateTime Value);

protected:
    // Tab leaves the picker; the arrow keys move between its date fields.
    bool focusNextPrevChild(bool Next) override;
    void changeEvent(QEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    // Narrows the lettering of the date field just enough that the widest day of the
    // format, the longest day and month names included, shows whole beside the button.
    void FitDateToField();

    double TimeOfDay; // fraction of a day, 0 <= TimeOfDay < 1
};

} // namespace platform
