// The nine report lines built from the window's field texts.
#include "app/report.h"

#include "tests/support/case_name.h"
#include "tests/support/qt_print.h"
#include "tests/report/worked_example.h"

#include <gtest/gtest.h>

namespace {

TEST(ResultsReport, WorkedExampleLines)
{
    // Each label is padded to 25 characters, so the values start in column 26: "Date:" takes 20
    // blanks, "Overall fishing quality:" just one.
    const QStringList expected = {
        "Created with Vornicle 1.1.3",
        "**********************************",
        "Water Temperature:       68",
        "Date:                    6/14/2003",
        "Water Height:            Medium",
        "Weather Tendency:        Stable",
        "Morning Peak:            9:1",
        "Evening Peak 1:          18:15",
        "Overall fishing quality: Good",
    };
    const QStringList lines = ResultsReport(WorkedExampleFields());
    EXPECT_EQ(lines, expected);
    const QList<int> lengths = {27, 34, 27, 34, 31, 31, 28, 30, 29};
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), lengths[i]) << "line " << i + 1;
}

// One change to the worked example and the single line it may affect.
struct LineCase {
    const char *what;
    // Edits a copy of the worked example's fields. A peak's hour and minute share one line, so
    // changing both still touches only that line.
    void (*change)(TReportFields &);
    int line; // 1 to 9
    QString expected;
};

void PrintTo(const LineCase &c, std::ostream *out) { *out << c.what; }

// The values are expected exactly as given: a minute of 60 is not carried into the hour, and "
// 68.5 " keeps its blanks, so eight stand before the number, seven of padding and one typed.
const LineCase LineCases[] = {
    {"peaks not found", [](TReportFields &f) { f.MorningHour = f.MorningMinute = "0"; }, 7,
     "Morning Peak:            0:0"},
    {"no evening peak", [](TReportFields &f) { f.EveningHour = f.EveningMinute = "0"; }, 8,
     "Evening Peak 1:          0:0"},
    {"minute of 60", [](TReportFields &f) { f.MorningHour = "8"; f.MorningMinute = "60"; }, 7,
     "Morning Peak:            8:60"},
    {"empty temperature keeps its blanks", [](TReportFields &f) { f.WaterTemperature.clear(); }, 3,
     "Water Temperature:       "},
    {"empty quality keeps its blank", [](TReportFields &f) { f.Quality.clear(); }, 9,
     "Overall fishing quality: "},
    {"empty peak fields", [](TReportFields &f) { f.EveningHour.clear(); f.EveningMinute.clear(); }, 8,
     "Evening Peak 1:          :"},
    {"temperature as typed", [](TReportFields &f) { f.WaterTemperature = " 68.5 "; }, 3,
     "Water Temperature:        68.5 "},
    {"typed height that is no item", [](TReportFields &f) { f.WaterHeight = "low"; }, 5,
     "Water Height:            low"},
    {"quality edited by hand", [](TReportFields &f) { f.Quality = "Très bien"; }, 9,
     "Overall fishing quality: Très bien"},
    {"long value not cut", [](TReportFields &f) { f.WeatherTendency = QString(200, 'W'); }, 6,
     "Weather Tendency:        " + QString(200, 'W')},
    {"other date format", [](TReportFields &f) { f.Date = "14.06.2003"; }, 4,
     "Date:                    14.06.2003"},
};

class ResultsReportLine : public testing::TestWithParam<LineCase> {};

// Builds the report twice, with and without the change, and checks both that the changed line is
// right and that the other eight are untouched.
TEST_P(ResultsReportLine, CopiesTheFieldUnchanged)
{
    const LineCase &c = GetParam();
    TReportFields fields = WorkedExampleFields();
    c.change(fields);
    const QStringList lines = ResultsReport(fields);
    // ASSERT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[c.line - 1], c.expected);
    // The other lines stay those of the worked example.
    const QStringList example = ResultsReport(WorkedExampleFields());
    for (int i = 0; i < 9; ++i) {
        if (i != c.line - 1) {
            EXPECT_EQ(lines[i], example[i]) << "line " << i + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, ResultsReportLine, testing::ValuesIn(LineCases), CaseName<LineCase>);

} // namespace
