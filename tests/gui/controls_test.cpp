// The platform layer's controls: colours, the look-alikes, the date picker.
#include "platform/colors.h"
#include "platform/qt/colorconv.h"
#include "platform/qt/controls.h"
#include "platform/qt/datetimepicker.h"
#include "platform/qt/dates.h"
#include "platform/qt/lmdcontrols.h"
#include "tests/support/qt_print.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QImage>
#include <QPalette>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace platform;

// Red is the lowest byte: 0x00CEDBCC is red 0xCC (204), green 0xDB (219) and blue 0xCE (206). Rows
// such as clLime read the same with red and blue exchanged, so it takes clRed, clCream or clNavy
// to notice a swap. Both directions are checked, so the conversions are each other's inverse for
// these colours.
TEST(Colors, TColorIsBlueGreenRed)
{
    struct Row {
        TColor Color;
        QColor Expected;
    };
    const Row rows[] = {
        {clRed, QColor(255, 0, 0)},       {clLime, QColor(0, 255, 0)},
        {clYellow, QColor(255, 255, 0)},  {clAqua, QColor(0, 255, 255)},
        {clCream, QColor(255, 251, 240)}, {clNavy, QColor(0, 0, 128)},
        {0x00CEDBCC, QColor(204, 219, 206)},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(ToQColor(row.Color), row.Expected) << std::hex << row.Color;
        EXPECT_EQ(FromQColor(row.Expected), row.Color) << std::hex << row.Color;
    }
}

// clBtnFace has no fixed value; it is looked up in the application's palette at the time of the
// conversion, so a palette set later still counts.
TEST(Colors, ButtonFaceIsThePalettesButtonColour)
{
    const QPalette saved = QApplication::palette();
    QPalette custom = saved;
    custom.setColor(QPalette::Button, QColor(1, 2, 3));
    QApplication::setPalette(custom);
    EXPECT_EQ(ToQColor(clBtnFace), QColor(1, 2, 3));
    // The palette belongs to the whole process, and later tests would see the changed one. The
    // check above is an EXPECT so that a failure still reaches this line; an ASSERT would return
    // before it.
    QApplication::setPalette(saved);
}

// The colour of the pixel at Spot of Widget as drawn.
static TColor PixelAt(QWidget &Widget, QPoint Spot)
{
    // grab() renders the widget itself, so other windows on the screen do not matter. Spot counts
    // pixels of the image, which match the widget's coordinates at a device pixel ratio of 1.
    return FromQColor(Widget.grab().toImage().pixelColor(Spot));
}

TEST(LookAlikes, StatusLineIsLimeOnNavyOneLineEditable)
{
    TLMDMemo memo("status");
    memo.resize(401, 22);
    memo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&memo));
    // Near the lower right corner, away from the lettering at the left, so the pixel shows the
    // background.
    EXPECT_EQ(PixelAt(memo, {399, 20}), clNavy);
    EXPECT_EQ(FromQColor(memo.palette().color(QPalette::Text)), clLime);
    EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(memo.isReadOnly());
    memo.setFocus();
    // Typing goes in at the cursor, so it is moved behind "status" first; from the start of the
    // text the result would be another one.
    memo.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo, " typed");
    EXPECT_EQ(memo.Text(), "status typed");
    memo.SetText("replaced");
    EXPECT_EQ(memo.Text(), "replaced");
}

TEST(LookAlikes, ButtonFaceIsCEDBCCAndClicks)
{
    TLMDButton button("Run");
    button.resize(89, 25);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    // Left of the short centred caption, so the pixel is the button's face and not a letter.
    EXPECT_EQ(PixelAt(button, {10, 12}), 0x00CEDBCC);
    EXPECT_TRUE(button.font().bold());
    EXPECT_EQ(button.font().pixelSize(), 13);
    // The spy records from its construction on, so it has to exist before the click.
    QSignalSpy clicks(&button, &QPushButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(LookAlikes, LabelAndFrameLetTheBackgroundThrough)
{
    QWidget parent;
    parent.resize(200, 100);
    // The parent paints the aqua, and the pixels checked below keep it only if neither child fills
    // its own rectangle.
    parent.setAutoFillBackground(true);
    QPalette colours = parent.palette();
    colours.setColor(QPalette::Window, ToQColor(clAqua));
    parent.setPalette(colours);
    auto *label = new TLMDLabel("Date", 12, &parent);
    label->move(20, 20);
    auto *edge = new TLMDDrawEdge(&parent);
    // The frame spans the whole parent and is created after the label, so it lies on top of it.
    // That is why it must pass mouse events on: otherwise it would take the clicks meant for what
    // is under it.
    edge->setGeometry(0, 0, 200, 100);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    const QImage drawn = parent.grab().toImage();
    EXPECT_EQ(FromQColor(drawn.pixelColor(100, 50)), clAqua);                        // inside the frame
    // The label's geometry is in the parent's coordinates, as the image is, and topRight() is the
    // last pixel still inside the label.
    EXPECT_EQ(FromQColor(drawn.pixelColor(label->geometry().topRight())), clAqua);          // beside the letters
    EXPECT_NE(FromQColor(drawn.pixelColor(0, 0)), clAqua);                            // the etched line
    EXPECT_TRUE(label->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(edge->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// Qt draws disabled widgets from a separate colour group of the palette, so a colour set for the
// enabled state alone would turn grey here. The stored colour and the drawn pixel are both
// checked, since the first could be right without the second.
TEST(Edit, ColourHoldsAlsoWhileDisabled)
{
    TEdit edit;
    edit.SetColor(clRed);
    edit.setEnabled(false);
    edit.resize(40, 21);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    EXPECT_EQ(edit.Color(), clRed);
    EXPECT_EQ(PixelAt(edit, {20, 10}), clRed);
}

TEST(Edit, DisabledLetteringStaysLegibleOnItsColour)
{
    TEdit edit;
    edit.SetColor(clLime);
    edit.setText("8");
    edit.setEnabled(false);
    edit.resize(40, 21);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    const QImage drawn = edit.grab().toImage();
    constexpr int Frame = 3; // the edit's own border lines are left out
    // Starts at the brightest grey, so the first pixel read replaces it. Bare lime has a qGray of
    // 255 * 16 / 32 = 127; a result below 0x40 (64) therefore needs dark lettering, and an undrawn
    // or pale "8" fails.
    int darkest = 255;
    for (int y = Frame; y < drawn.height() - Frame; ++y)
        for (int x = Frame; x < drawn.width() - Frame; ++x)
            darkest = std::min(darkest, qGray(drawn.pixel(x, y)));
    EXPECT_LT(darkest, 0x40);
}

TEST(Edit, ChangeSignalOnlyForADifferentText)
{
    TEdit edit;
    QSignalSpy changes(&edit, &QLineEdit::textChanged);
    edit.setText("a");
    edit.setText("a");
    edit.setText("");
    // The first "a" and the emptying count; the repeated "a" changes nothing and sends no signal.
    EXPECT_EQ(changes.count(), 2);
}

// A CR LF pair becomes one blank, while each lone break gets its own: "a\\r\\n\\r\\nb\\n" turns
// into "a  b ", with two blanks inside and one at the end. Tabs and no-break spaces are not breaks
// and stay.
TEST(OneLineFields, LineBreaksBecomeBlanksHoweverTheTextArrives)
{
    struct Text {
        QString Given, Held;
    };
    const Text texts[] = {
        {"Medium\r\nInjected line", "Medium Injected line"},
        {"Good\nExtra", "Good Extra"},
        {"Low\rHigh", "Low High"},
        {"a\r\n\r\nb\n", "a  b "},
        {QString::fromUtf8("a\u2028b\u2029c\u0085d\ve\ff"), "a b c d e f"},
        {QString::fromUtf8("Sta\u00A0ble\t"), QString::fromUtf8("Sta\u00A0ble\t")}, // no breaks
    };
    using TWay = std::function<void(QWidget &Field, QLineEdit &Edit, const QString &Text)>;
    struct Way {
        const char *Name;
        TWay Put;
    };
    // Each way gets the field and its line edit, because keys go to the widget as the user sees
    // it, the whole combo box, while setText and insert act on the line edit within.
    const Way ways[] = {
        {"setText", [](QWidget &, QLineEdit &Edit, const QString &Text) { Edit.setText(Text); }},
        {"insert", [](QWidget &, QLineEdit &Edit, const QString &Text) { Edit.insert(Text); }},
        {"Ctrl+V",
         [](QWidget &Field, QLineEdit &, const QString &Text) {
             QApplication::clipboard()->setText(Text);
             QTest::keyClick(&Field, Qt::Key_V, Qt::ControlModifier);
         }},
    };
    TEdit edit;
    TComboBox box({"Medium", "Good"});
    struct Field {
        const char *Name;
        QWidget &Widget;
        QLineEdit &Edit;
    };
    for (const Field &field : {Field{"TEdit", edit, edit}, Field{"TComboBox", box, *box.lineEdit()}}) {
        std::vector<QString> changes;
        QObject::connect(&field.Edit, &QLineEdit::textChanged,
                         [&changes](const QString &Text) { changes.push_back(Text); });
        for (const Way &way : ways) {
            for (const Text &text : texts) {
                SCOPED_TRACE(std::string(field.Name) + ", " + way.Name + ": "
                             + text.Given.toStdString());
                field.Edit.clear();
                // Emptying the field may itself report a change to "", which the loop below would
                // take for a wrong text. Clearing the record after it leaves the changes made by
                // the way under test.
                changes.clear();
                way.Put(field.Widget, field.Edit, text.Given);
                EXPECT_EQ(field.Edit.text(), text.Held);
                // The final text alone is not enough: a handler must not see the raw text for a
                // moment before it is corrected.
                for (const QString &changed : changes)
                    EXPECT_EQ(changed, text.Held) << "a change handler saw another text";
            }
        }
    }
}

// A TDateTime counts days from 1899-12-30, and its fraction is the time of day even in negative
// values. So 1899-12-29 at the initial time is -1.5233853588, not -1 + 0.5233853588.
TEST(DateTimePicker, KeepsTheInitialTimeOfDayForEveryDay)
{
    struct Row {
        QDate Day;
        TDateTime Value;
    };
    const Row rows[] = {
        {QDate(2003, 1, 1), 37622.5233853588},  {QDate(2003, 1, 2), 37623.5233853588},
        {QDate(1899, 12, 30), 0.5233853588},    {QDate(1899, 12, 29), -1.5233853588},
        {QDate(1850, 6, 15), -18095.5233853588}, {QDate(2100, 3, 1), 73110.5233853588},
    };
    TDateTimePicker picker;
    EXPECT_EQ(picker.date(), QDate(2003, 1, 1));
    EXPECT_DOUBLE_EQ(picker.Date(), TDateTimePicker::InitialValue);
    for (const Row &row : rows) {
        picker.setDate(row.Day);
        // A billionth of a day is under 0.1 ms, enough for rounding at these magnitudes.
        EXPECT_NEAR(picker.Date(), row.Value, 1e-9) << row.Day.toString(Qt::ISODate).toStdString();
    }
}

// SetDate replaces both day and time, setDate the day alone. The fraction .25 is 6:00 on either
// side of zero, so -18095.25 followed by a change to 2003-01-02 gives 37623.25; rounding the
// negative value down would have made the time 18:00.
TEST(DateTimePicker, SetDateTakesTheDayAndTheTimeOfDayOfAValue)
{
    TDateTimePicker picker;
    picker.SetDate(-18095.25);
    EXPECT_EQ(picker.date(), QDate(1850, 6, 15));
    EXPECT_DOUBLE_EQ(picker.Date(), -18095.25);
    picker.setDate(QDate(2003, 1, 2));
    EXPECT_DOUBLE_EQ(picker.Date(), 37623.25);
}

TEST(DateTimePicker, ShortDateWithCalendarPopUp)
{
    TDateTimePicker picker;
    EXPECT_TRUE(picker.calendarPopup());
    EXPECT_TRUE(picker.displayFormat().contains("yyyy"));
    EXPECT_EQ(picker.text(), QLocale().toString(QDate(2003, 1, 1), picker.displayFormat()));
    QSignalSpy changes(&picker, &QDateEdit::dateChanged);
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    picker.setFocus();
    // An arrow key steps the current section, so selecting the year makes one press go from 2003
    // to 2002 and leave day and month alone.
    picker.setCurrentSection(QDateTimeEdit::YearSection);
    QTest::keyClick(&picker, Qt::Key_Down);
    EXPECT_EQ(picker.date(), QDate(2002, 1, 1));
    EXPECT_EQ(changes.count(), 1);
}
