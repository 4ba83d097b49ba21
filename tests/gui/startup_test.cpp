// The main window as start-up leaves it, before the user does anything.
#include "main_window_fixture.h"

#include "app/About.h"
#include "app/OKCANCL1.h"
#include "app/about2.h"
#include "ephemeris/moon.h"
#include "platform/colors.h"
#include "platform/qt/datetimepicker.h"
#include "platform/qt/numbers.h"
#include "tests/support/modal.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>

#include <functional>

using platform::clCream;

TEST_F(MainWindowTest, StartsWithTheLayoutsValues)
{
    EXPECT_EQ(Form1->windowTitle(), "Vornicle 2003");
    ExpectEntryFields();
    // The field serves as a flag for the checks on the Run command and also lies outside the
    // client area.
    EXPECT_FALSE(Form1->Edit15->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Form1->Edit1);
}

// Showing the window is enough to fill Edit14: the first activation computes the illuminated
// fraction for the picker's instant and writes it as a percentage.
TEST_F(MainWindowTest, FirstActivationShowsTheLuminosityOfTheInitialInstant)
{
    // 2003-01-01 12:33:40.495, a day before new Moon: a thin crescent.
    const long double expected = moon::MoonIlluminatedFraction(37622.5233853588) * 100.0L;
    EXPECT_EQ(Form1->Edit14->text(), platform::FloatToStr(expected));
    EXPECT_EQ(Form1->Edit14->cursorPosition(), 0); // the narrow field shows the leading digits
    // These bounds do not depend on the moon routine used for the expected text. The default of -1
    // makes text that is not a number fail the second check.
    EXPECT_LT(platform::StrToFloatDef(Form1->Edit14->text(), -1), 5);
    EXPECT_GT(platform::StrToFloatDef(Form1->Edit14->text(), -1), 0);
    // The picker holds a time of day besides its date, and the luminosity depends on both, so the
    // fraction has to survive start-up.
    EXPECT_DOUBLE_EQ(Form1->DateTimePicker1->Date(), 37622.5233853588);
    EXPECT_EQ(Form1->DateTimePicker1->date(), QDate(2003, 1, 1));
    EXPECT_EQ(Form1->DateTimePicker1->text(),
              QLocale().toString(QDate(2003, 1, 1), Form1->DateTimePicker1->displayFormat()));
}

TEST_F(MainWindowTest, ActivationRunsOnceOnly)
{
    // If the activation code ran a second time, it would replace this marker with a number.
    Form1->Edit14->setText("marker");
    QWidget other;
    other.show();
    other.activateWindow();
    // Both waits are needed. Without a real loss and return of activation the marker would survive
    // for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    EXPECT_EQ(Form1->Edit14->text(), "marker");
}

TEST_F(MainWindowTest, FixedClientAreaAtItsPlaceWithoutCloseBox)
{
    EXPECT_EQ(Form1->centralWidget()->size(), QSize(399, 529));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(Form1->minimumSize(), Form1->maximumSize());
    EXPECT_EQ(Form1->pos(), QPoint(243, 119));
    const Qt::WindowFlags flags = Form1->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Form1->font().pixelSize(), 12);
}

TEST_F(MainWindowTest, ControlsAtTheirPlaces)
{
    struct Row {
        QWidget *Control;
        QRect Place;
    };
    // Positions are relative to the client area of 399 by 529. Image2 spans columns -232 to 568
    // and so overhangs on both sides. Editor has the same rectangle as LMDDrawEdge2 and covers the
    // date, temperature, combo boxes and both buttons when it is shown; Button4 lies inside it.
    const Row rows[] = {
        {Form1->Image1, {0, 0, 401, 97}},          {Form1->Image2, {-232, 96, 801, 409}},
        {Form1->DateTimePicker1, {32, 128, 89, 21}}, {Form1->Edit1, {32, 176, 32, 21}},
        {Form1->ComboBox1, {32, 224, 145, 21}},    {Form1->ComboBox2, {32, 280, 145, 21}},
        {Form1->LMDButton1, {216, 192, 89, 25}},   {Form1->LMDButton3, {312, 192, 49, 25}},
        {Form1->Edit14, {208, 336, 28, 21}},       {Form1->Edit2, {296, 372, 21, 21}},
        {Form1->Edit4, {328, 372, 21, 21}},        {Form1->Edit3, {296, 412, 21, 21}},
        {Form1->Edit5, {328, 412, 21, 21}},        {Form1->Edit6, {280, 448, 81, 21}},
        {Form1->LMDMemo1, {0, 507, 401, 22}},      {Form1->Editor, {16, 104, 369, 209}},
        {Form1->Button4, {264, 288, 97, 17}},      {Form1->LMDDrawEdge2, {16, 104, 369, 209}},
        {Form1->LMDDrawEdge1, {16, 328, 369, 169}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(row.Control->geometry(), row.Place) << row.Control->objectName().toStdString();
    // QRect::contains asks for the whole rectangle, so this holds as soon as part of Edit15 sticks
    // out.
    EXPECT_FALSE(Form1->centralWidget()->rect().contains(Form1->Edit15->geometry()));
}

TEST_F(MainWindowTest, PicturesAtNaturalSizeFromTheTopLeftCorner)
{
    struct Row {
        platform::TImage *Image;
        QSize Natural;
    };
    // The pictures differ in size from their controls: Image1 is slightly smaller than its 401 by
    // 97, while Image2 is 742 high in a control of 409, so its lower part is cut off rather than
    // scaled.
    const Row rows[] = {{Form1->Image1, {400, 93}}, {Form1->Image2, {798, 742}}};
    for (const Row &row : rows) {
        EXPECT_EQ(row.Image->pixmap().size(), row.Natural) << row.Image->objectName().toStdString();
        EXPECT_FALSE(row.Image->hasScaledContents());
        EXPECT_EQ(row.Image->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }
    // Image2 begins 232 pixels left of the client area: its column 232 is the window's column 0.
    const QImage window = Form1->centralWidget()->grab().toImage();
    const QImage background = Form1->Image2->pixmap().toImage();
    // Image2 also begins 96 pixels down, so window row 400 shows picture row 400 - 96 = 304.
    // Column 0 is left of the frame that starts at 16, so no other control covers the pixel.
    EXPECT_EQ(window.pixelColor(0, 400), background.pixelColor(232, 304));
}

TEST_F(MainWindowTest, CaptionsAtTheirPlaces)
{
    struct Row {
        platform::TLMDLabel *Label;
        QPoint Place;
        const char *Caption;
    };
    // Captions are compared exactly, including the blank at the end of "Water Temperature ". The
    // two colons stand at column 320, between the hour fields that end at 317 and the minute
    // fields that begin at 328.
    const Row rows[] = {
        {Form1->LMDDockLabel7, {32, 112}, "Date"},
        {Form1->LMDSimpleLabel7, {32, 160}, "Water Temperature "},
        {Form1->LMDDockLabel4, {32, 208}, "Water Height"},
        {Form1->LMDDockLabel3, {32, 264}, "Weather Tendency"},
        {Form1->LMDDockLabel6, {40, 338}, "The Moon Luminosity will be"},
        {Form1->LMDDockLabel1, {40, 376}, "You will have a Morning Activity Peak at"},
        {Form1->LMDSimpleLabel1, {320, 376}, ":"},
        {Form1->LMDDockLabel5, {40, 416}, "You will have a Evening Activity Peak at"},
        {Form1->LMDSimpleLabel2, {320, 416}, ":"},
        {Form1->LMDDockLabel2, {40, 450}, "The overall activity of the Fish will be"},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(row.Label->pos(), row.Place) << row.Caption;
        EXPECT_EQ(row.Label->Caption(), row.Caption);
        EXPECT_TRUE(row.Label->font().bold()) << row.Caption;
    }
}

TEST_F(MainWindowTest, ResultFieldsTakeNoInputButTheQualityDoes)
{
    // Disabled fields also drop out of the tab order, which the tab tests below rely on.
    for (platform::TEdit *field :
         {Form1->Edit14, Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5, Form1->Edit15}) {
        EXPECT_FALSE(field->isEnabled()) << field->objectName().toStdString();
        EXPECT_TRUE(field->isReadOnly()) << field->objectName().toStdString();
    }
    EXPECT_EQ(Form1->Edit14->Color(), clCream);
    EXPECT_EQ(Form1->Edit14->toolTip(), "Insert the Moon Phase");
    EXPECT_EQ(Form1->Edit1->toolTip(), "Insert Water Temperature");

    // Edit6 is a result field too, yet it stays enabled and editable, so typed text lands in it.
    Form1->Edit6->setFocus();
    QTest::keyClicks(Form1->Edit6, "mine");
    EXPECT_EQ(Form1->Edit6->text(), "mine");
    EXPECT_TRUE(Form1->Editor->isReadOnly());
}

// The widget that holds the focus, or the named control that it belongs to.
static QString FocusedControl()
{
    // Focus may sit on an inner part of a compound control, such as the line edit that Qt names
    // "qt_spinbox_lineedit" inside a date picker. Climbing past unnamed and "qt_" widgets finds
    // the control the layout knows. Without focus the result is empty.
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            return w->objectName();
    return {};
}

// Returns Steps + 1 names, the starting control first. Some widget must hold the focus, and it is
// looked up again for each key because every Tab moves it.
static QStringList TabRound(int Steps)
{
    QStringList visited{FocusedControl()};
    for (int i = 0; i < Steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << FocusedControl();
    }
    return visited;
}

TEST_F(MainWindowTest, TabOrderSkipsDisabledAndHiddenControls)
{
    // Eight steps give nine names and end where they began, so the round has exactly eight stops.
    // The disabled result fields and the hidden Editor and Button4 are not among them.
    EXPECT_EQ(TabRound(8), QStringList({"Edit1", "LMDButton1", "LMDMemo1", "LMDButton3",
                                        "DateTimePicker1", "Edit6", "ComboBox1", "ComboBox2",
                                        "Edit1"}));
}

TEST_F(MainWindowTest, TabOrderTakesTheShownReportView)
{
    Form1->Editor->show();
    Form1->Button4->show();
    // Showing the report view may move the focus, so the round is given a fixed start. Editor and
    // Button4 now come between the date picker and Edit6.
    Form1->Edit1->setFocus();
    EXPECT_EQ(TabRound(7), QStringList({"Edit1", "LMDButton1", "LMDMemo1", "LMDButton3",
                                        "DateTimePicker1", "Editor", "Button4", "Edit6"}));
}

TEST_F(MainWindowTest, WindowsCreatedInStartupOrderAllButTheMainOneHidden)
{
    EXPECT_EQ(platform::Application->MainForm(), Form1);
    // The application title differs from the main window's caption, "Vornicle 2003"; error boxes
    // carry this one.
    EXPECT_EQ(platform::Application->Title(), "Vornicle 1.1");
    // The pointers are used below, so a missing window must stop the test here.
    ASSERT_NE(AboutBox, nullptr);
    ASSERT_NE(Tips, nullptr);
    ASSERT_NE(AboutBox1, nullptr);
    EXPECT_FALSE(AboutBox->isVisible());
    EXPECT_FALSE(Tips->isVisible());
    EXPECT_FALSE(AboutBox1->isVisible());
}

TEST(ProgramWindows, DestroyedLastCreatedFirstAndForgotten)
{
    // Declared outside the block because the windows add to it while the block ends.
    QStringList destroyed;
    {
        testsupport::TProgramWindows windows;
        // The class name is copied now: destroyed is emitted from the QObject destructor, when the
        // object no longer knows its derived class.
        for (QWidget *w : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(AboutBox),
                           static_cast<QWidget *>(Tips), static_cast<QWidget *>(AboutBox1)})
            QObject::connect(w, &QObject::destroyed, [&destroyed, name = QString(w->metaObject()->className())] {
                destroyed << name;
            });
    }
    EXPECT_EQ(destroyed, QStringList({"TAboutBox1", "TTips", "TAboutBox", "TForm1"}));
    // The global pointers must be reset as well, so that code running later does not find a
    // deleted window.
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(AboutBox, nullptr);
    EXPECT_EQ(Tips, nullptr);
    EXPECT_EQ(AboutBox1, nullptr);
    EXPECT_EQ(platform::Application->MainForm(), nullptr);
}

// Start-up in a working directory prepared by Prepare: whether a modal dialog opened
// during the first activation, and whether Edit14 was already filled when it did.
struct TTipsAtStartup {
    bool Opened = false;
    // Means something only when Opened is true; it stays false if no dialog came.
    bool LuminosityFirst = false;
};

// The order matters: the directory is prepared before the windows exist, and the answer to the
// dialog is arranged before the window is shown, because a modal dialog holds up the activation
// until it is closed. The windows are declared after the folder and so are destroyed before it.
static TTipsAtStartup StartWith(const std::function<void(const testsupport::TScratchWorkingDirectory &)> &Prepare)
{
    static constexpr qint64 WaitMs = 500;
    testsupport::TScratchWorkingDirectory folder;
    Prepare(folder);
    testsupport::TProgramWindows windows;
    TTipsAtStartup seen;
    // The handler writes to seen by reference, so seen has to live until the waiting is over.
    testsupport::AnswerNextModal<QDialog>(
        [&seen](QDialog *dialog) {
            seen.Opened = true;
            seen.LuminosityFirst = !Form1->Edit14->text().isEmpty();
            dialog->reject();
        },
        WaitMs);
    Form1->show();
    Form1->activateWindow();
    // 600 ms, longer than the 500 ms given to the dialog handler, so a start without a dialog is
    // also waited out in full.
    QTest::qWait(WaitMs + 100);
    EXPECT_FALSE(Form1->Edit14->text().isEmpty());
    return seen;
}

TEST(TipsAtStartup, OpenOnceAfterTheLuminosityWhileTipsTxtIsAFile)
{
    const TTipsAtStartup seen = StartWith([](const testsupport::TScratchWorkingDirectory &folder) {
        // Opening for writing creates an empty file, so its presence alone must bring up the tips.
        // It is closed again when the lambda returns, before the windows are created.
        QFile marker(folder.File("tips.txt"));
        ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    });
    EXPECT_TRUE(seen.Opened);
    EXPECT_TRUE(seen.LuminosityFirst);
}

TEST(TipsAtStartup, StayClosedWithoutTheFileOrWithAFolderOfThatName)
{
    EXPECT_FALSE(StartWith([](const testsupport::TScratchWorkingDirectory &) {}).Opened);
    // A folder of that name exists but is not a file, so a mere check for existence would not do.
    // Each call has its own directory and windows.
    EXPECT_FALSE(StartWith([](const testsupport::TScratchWorkingDirectory &folder) {
                     ASSERT_TRUE(QDir(folder.Path()).mkdir("tips.txt"));
                 }).Opened);
}
