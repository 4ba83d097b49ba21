// The results report: nine lines of plain text copied from the main window's fields.
#pragma once

#include <QString>
#include <QStringList>

// The window's field texts at the moment of the build, each copied unchanged.
struct TReportFields {
    QString WaterTemperature; // Edit1, as typed, no unit
    QString Date;             // DateTimePicker1 in the short date format, four-digit year
    QString WaterHeight;      // ComboBox1
    QString WeatherTendency;  // ComboBox2
    QString MorningHour;      // Edit2
    QString MorningMinute;    // Edit4
    QString EveningHour;      // Edit3
    QString EveningMinute;    // Edit5
    QString Quality;          // Edit6
};

// The nine report lines, without line ends: a title, a row of asterisks and seven
// lines whose values start in column 26. Values are never cut or padded; an empty
// value leaves its label with all its blanks. Throws nothing.
QStringList ResultsReport(const TReportFields &Fields);
