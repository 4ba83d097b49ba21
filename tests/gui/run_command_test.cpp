// The Run command: refusals, the forecast written into the window, errors.
#include "main_window_fixture.h"

#include "app/forecast.h"
#include "platform/colors.h"

#include <QLocale>

using platform::clCream;
using platform::clLime;
using platform::clRed;

namespace {

// The degree sign is not ASCII, so the bytes are explicitly decoded as UTF-8; Status() is compared
// with this text exactly.
const QString Refusal = QString::fromUtf8("Water Temperature must be above 32°F");

// The decimal separator that the locale does not use.
QString WrongSeparator()
{
    // A locale that writes 68.5 gets a comma here and one that writes 68,5 gets a point, so the
    // text built with it below is no decimal number in either.
    return QLocale().decimalPoint() == "." ? "," : ".";
}

// Lets the tables be written with '.' while the test types what the running locale reads: under a
// decimal comma "68.1" becomes "68,1".
QString Decimal(const char *Text)
{
    return QString(Text).replace(".", QLocale().decimalPoint());
}

} // namespace

// Each round starts from a window that was run at 68 and then cleared, so results written in spite
// of the refusal would stand out against the cleared fields.
TEST_F(MainWindowTest, RefusesTemperaturesNotAbove32)
{
    // "32" is the limit itself and must be refused. "0x50" would be 80 if read as hexadecimal and
    // "6 8" would be 68 if the inner space were dropped, both above the limit. The empty text
    // makes TypeTemperature press Delete.
    const QString typed[] = {"", "32", "-5", "abc", "68" + WrongSeparator() + "5", "0x50", "6 8"};
    for (const QString &text : typed) {
        RunAt68();
        ClickClear();
        // Overwrites the status, so that the refusal expected below has to come from this Run.
        Form1->LMDMemo1->SetText("before");
        TypeTemperature(text);
        ClickRun();
        EXPECT_EQ(Status(), Refusal) << text.toStdString();
        EXPECT_EQ(Form1->Edit15->text(), "0") << text.toStdString();
        EXPECT_EQ(Form1->Edit2->text(), "0") << text.toStdString();
        EXPECT_EQ(Form1->Edit2->Color(), clCream) << text.toStdString();
        EXPECT_EQ(Form1->Edit6->text(), "") << text.toStdString();
    }
    // A refusal is a status message only; error boxes are left to exceptions, as with "1e400"
    // further down.
    EXPECT_TRUE(ErrorBoxes.empty());
}

TEST_F(MainWindowTest, RefusedRunHidesTheReportAndKeepsThePreviousResults)
{
    RunAt68();
    const QString quality = Form1->Edit6->text();
    const platform::TColor qualityColour = Form1->Edit6->Color();
    const QString luminosity = Form1->Edit14->text();
    // Both are hidden after start-up, so they are shown by hand to make the hiding observable.
    Form1->Editor->show();
    Form1->Button4->show();
    TypeTemperature("32");
    ClickRun();
    EXPECT_EQ(Status(), Refusal);
    EXPECT_FALSE(Form1->Editor->isVisible());
    EXPECT_FALSE(Form1->Button4->isVisible());
    // Edit15 went to "1" with the Run at 68, and the refusal does not set it back to "0" as Clear
    // does.
    EXPECT_EQ(Form1->Edit15->text(), "1");
    EXPECT_EQ(Form1->Edit6->text(), quality);
    EXPECT_EQ(Form1->Edit6->Color(), qualityColour);
    EXPECT_EQ(Form1->Edit14->text(), luminosity);
    // The fields are read out of numeric order: Edit2 and Edit4 are the morning hour and minute,
    // Edit3 and Edit5 the evening ones. Minutes carry no leading zero, hence "9:1".
    const QString peaks[] = {Form1->Edit2->text(), Form1->Edit4->text(), Form1->Edit3->text(),
                             Form1->Edit5->text()};
    EXPECT_EQ(peaks[0] + ":" + peaks[1] + " " + peaks[2] + ":" + peaks[3], "9:1 18:15");
    for (platform::TEdit *peak : {Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5})
        EXPECT_EQ(peak->Color(), clLime) << peak->objectName().toStdString();
}

// The rows share one window with no Clear between them, so each Run must also replace the texts
// and colours of the row before.
TEST_F(MainWindowTest, PeakFieldsOfARun)
{
    // In both arrays the first entry is the hour and the second the minute; one colour covers both
    // fields of a peak.
    struct Row {
        const char *Typed; // with '.' for the locale's separator
        const char *Morning[2];
        const char *Evening[2];
        platform::TColor MorningColour, EveningColour;
    };
    // Spaces around the number, a sign and an exponent are accepted and give the same peaks as
    // plain "68". At 68.1 the morning peak of 8.9937 h is 8 h 59.6 min, which rounds to 60 minutes
    // and must come out as 9:0, not 8:60. At 59.74 and 32.01 the peaks are zeros on red, yet the
    // Run still counts as completed, because the temperature is above 32.
    const Row rows[] = {
        {"68", {"9", "1"}, {"18", "15"}, clLime, clLime},
        {" 68 ", {"9", "1"}, {"18", "15"}, clLime, clLime},
        {"+6.8e1", {"9", "1"}, {"18", "15"}, clLime, clLime},
        {"68.1", {"9", "0"}, {"18", "17"}, clLime, clLime}, // 8.9937 h: the minute carried
        {"87", {"5", "15"}, {"22", "2"}, clLime, clRed},
        {"59.74", {"0", "0"}, {"0", "0"}, clRed, clRed},
        {"32.01", {"0", "0"}, {"0", "0"}, clRed, clRed},
    };
    for (const Row &row : rows) {
        const QString typed = Decimal(row.Typed);
        SCOPED_TRACE(typed.toStdString());
        TypeTemperature(typed);
        ClickRun();
        EXPECT_EQ(Status(), "Process completed");
        EXPECT_EQ(Form1->Edit15->text(), "1");
        // The entry stays as typed: the Run does not trim " 68 " or rewrite "+6.8e1".
        EXPECT_EQ(Form1->Edit1->text(), typed);
        EXPECT_EQ(Form1->Edit2->text(), row.Morning[0]);
        EXPECT_EQ(Form1->Edit4->text(), row.Morning[1]);
        EXPECT_EQ(Form1->Edit3->text(), row.Evening[0]);
        EXPECT_EQ(Form1->Edit5->text(), row.Evening[1]);
        EXPECT_EQ(Form1->Edit2->Color(), row.MorningColour);
        EXPECT_EQ(Form1->Edit4->Color(), row.MorningColour);
        EXPECT_EQ(Form1->Edit3->Color(), row.EveningColour);
        EXPECT_EQ(Form1->Edit5->Color(), row.EveningColour);
    }
}

// The expected quality is computed here by ComputeForecast from the same inputs, so this test
// covers how the window gathers them and shows the result, not the scoring itself.
TEST_F(MainWindowTest, QualityComesFromTheForecastOfTheWindowsInputs)
{
    struct Row {
        const char *Typed;
        const char *Height;
        const char *Tendency;
        QDate Day;
    };
    const Row rows[] = {
        {"68", "Medium", "Stable", QDate(2003, 6, 14)},
        {"59.74", "Unknown", "Unknown", QDate(2003, 1, 1)},
        {"50", "low", "Worsening", QDate(2003, 10, 25)},
        {"75", "Very High", "Improving", QDate(2003, 4, 2)},
    };
    for (const Row &row : rows) {
        const QString typed = Decimal(row.Typed);
        SCOPED_TRACE(typed.toStdString());
        Form1->DateTimePicker1->setDate(row.Day);
        TypeInCombo(Form1->ComboBox1, row.Height);
        TypeInCombo(Form1->ComboBox2, row.Tendency);
        TypeTemperature(typed);
        ClickRun();

        forecast::TForecastInput input;
        input.WaterTemperatureF = platform::StrToFloatDef(typed, 0);
        // The row's own spelling is passed on, so "low" must reach the forecast in lower case from
        // the window too.
        input.WaterHeight = row.Height;
        input.WeatherTendency = row.Tendency;
        // Read after the Run, because a Run can rewrite this field: a value above 100 is replaced
        // by "100".
        input.MoonLuminosity = platform::StrToFloatDef(Form1->Edit14->text(), 0);
        input.Month = row.Day.month();
        const forecast::TForecastResult expected = forecast::ComputeForecast(input);
        EXPECT_EQ(Form1->Edit6->text().toStdString(), forecast::QualityText(expected.Quality));
        EXPECT_EQ(Form1->Edit6->Color(), forecast::QualityColor(expected.Quality));
    }
}

// The limit is applied to the field itself, not just to the value used in the forecast, and the
// Run carries on to completion.
TEST_F(MainWindowTest, LuminosityAbove100IsShownAs100)
{
    Form1->Edit14->setText(Decimal("100.4"));
    RunAt68();
    EXPECT_EQ(Form1->Edit14->text(), "100");
    EXPECT_EQ(Status(), "Process completed");
}

TEST_F(MainWindowTest, CalculatePeaksMenuItemRuns)
{
    TypeTemperature("68");
    // Goes through the menu action instead of the button; the morning hour at 68 must be the same
    // "9".
    Form1->CalculatePeaks1->trigger();
    EXPECT_EQ(Status(), "Process completed");
    EXPECT_EQ(Form1->Edit2->text(), "9");
}

// A double ends near 1.8e308, so "1e400" is well formed but overflows. That is reported in an
// error box and not as a refusal, and the Run must stop before it changes the status, the report
// view or the peaks.
TEST_F(MainWindowTest, TemperatureTooLargeForADoubleIsOneErrorBoxAndTheProgramGoesOn)
{
    RunAt68();
    Form1->Editor->show();
    Form1->Button4->show();
    TypeTemperature("1e400");
    // Set after RunAt68, which leaves its own "Process completed" in the status.
    Form1->LMDMemo1->SetText("before");
    ClickRun();
    // Fatal on failure, since the next line indexes the first box.
    ASSERT_EQ(ErrorBoxes.size(), 1u);
    EXPECT_EQ(ErrorBoxes[0], TErrorBox("Vornicle 1.1", "Floating point overflow"));
    EXPECT_EQ(Status(), "before");
    EXPECT_TRUE(Form1->Editor->isVisible());
    EXPECT_TRUE(Form1->Button4->isVisible());
    EXPECT_EQ(Form1->Edit2->text(), "9");

    // A valid Run after the error must work normally and add no second box; 22 is the evening hour
    // for 87 in the peaks table.
    TypeTemperature("87");
    ClickRun();
    EXPECT_EQ(ErrorBoxes.size(), 1u);
    EXPECT_EQ(Status(), "Process completed");
    EXPECT_EQ(Form1->Edit3->text(), "22");
}

namespace {

// Keys go where the keyboard sends them: to the widget that has the focus.
void KeyToFocus(Qt::Key Key, Qt::KeyboardModifiers Modifiers)
{
    // The focus is looked up at each call, so the caller has to place it first; after a Tab the
    // next key would reach another widget.
    QTest::keyClick(QApplication::focusWidget(), Key, Modifiers);
}

} // namespace

TEST_F(MainWindowTest, TypedLettersKeepTheirCaseWhicheverWayTheEntryEnds)
{
    // 64 °F (+2) on 14 Jun 2003 (June +1, a full Moon +0.75): 3.75 with both boxes "Unknown".
    // Each row's completed item would move the score across a level's edge.
    struct Row {
        QComboBox *Box;
        const char *Typed;
        const char *Other; // the other box's item
        const char *Kept;  // the text the Run uses
        const char *Quality;
    };
    // Kept is what was typed plus the rest of the matching item, so "lo" becomes "low". Quality
    // belongs to that mixed spelling, so a switch to the item's own spelling shows in the quality
    // as well as in the text.
    const Row rows[] = {
        {Form1->ComboBox2, "IMP", "Unknown", "IMProving", "Good"},    // "Improving": Very Good
        {Form1->ComboBox1, "lo", "Worsening", "low", "Very Good"},    // "Low": Good
        {Form1->ComboBox1, "very h", "Unknown", "very high", "Good"}, // "Very High": Very Good
    };
    // How the user ends the entry in the box before the next Run.
    const struct {
        const char *Name;
        Qt::Key Key; // Qt::Key_unknown: no key, the click on Run ends it
        Qt::KeyboardModifiers Modifiers;
    } ends[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"Tab", Qt::Key_Tab, Qt::NoModifier},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
        {"click on Run", Qt::Key_unknown, Qt::NoModifier},
    };
    Form1->DateTimePicker1->setDate(QDate(2003, 6, 14));
    for (const Row &row : rows) {
        for (const auto &end : ends) {
            SCOPED_TRACE(std::string(row.Typed) + ", " + end.Name);
            QComboBox *other = row.Box == Form1->ComboBox1 ? Form1->ComboBox2 : Form1->ComboBox1;
            // Selected by index and not typed, so this box holds the item's exact spelling.
            other->setCurrentIndex(other->findText(row.Other));
            RunAt68();
            TypeTemperature("64");

            // TypeTemperature has moved the focus to Edit1; without this line Ctrl+A and the
            // letters would replace the temperature.
            row.Box->setFocus();
            KeyToFocus(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), row.Typed);
            if (end.Key != Qt::Key_unknown)
                KeyToFocus(end.Key, end.Modifiers);
            // Checked before and after the Run, to tell a change made by the ending key from one
            // made by the Run. In the "click on Run" case the entry is still open at this point.
            EXPECT_EQ(row.Box->currentText(), QString(row.Kept));
            ClickRun();
            EXPECT_EQ(Status(), "Process completed");
            EXPECT_EQ(row.Box->currentText(), QString(row.Kept));
            EXPECT_EQ(Form1->Edit6->text(), QString(row.Quality));
        }
    }
}
