/*
 * Lays out the results as fixed-width label lines, joining each label to a field text unchanged;
 * nothing is parsed or checked here.
 */
#include "app/report.h"

QStringList ResultsReport(const TReportFields &Fields)
{
    // Title and rule are static, so they are built on the first call and shared afterwards.
    static const QString Title = QStringLiteral("Created with Vornicle 1.1.3");
    static const QString Rule = QString(34, QLatin1Char('*'));
    // Joins the texts as they stand: "7" and "05" give "7:05".
    const auto peak = [](const QString &hour, const QString &minute) {
        return hour + QLatin1Char(':') + minute;
    };
    // Every label is 25 characters wide.
    return {
        Title,
        Rule,
        QStringLiteral("Water Temperature:       ") + Fields.WaterTemperature,
        QStringLiteral("Date:                    ") + Fields.Date,
        QStringLiteral("Water Height:            ") + Fields.WaterHeight,
        QStringLiteral("Weather Tendency:        ") + Fields.WeatherTendency,
        QStringLiteral("Morning Peak:            ") + peak(Fields.MorningHour, Fields.MorningMinute),
        QStringLiteral("Evening Peak 1:          ") + peak(Fields.EveningHour, Fields.EveningMinute),
        QStringLiteral("Overall fishing quality: ") + Fields.Quality,
    };
}
