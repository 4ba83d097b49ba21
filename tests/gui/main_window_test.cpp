// The main window's own commands: change notices, Clear, the date change, the combo
// boxes' completion, the menu, help, the web pages and Exit.
#include "main_window_fixture.h"

#include "ephemeris/moon.h"
#include "platform/colors.h"
#include "platform/qt/datetimepicker.h"
#include "platform/qt/numbers.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QUrl>

namespace {

// Status texts are compared whole, so the blank at the end of the four notices below is part of
// what is expected.
const QString Initial = "Insert Date, Water Temperature (Height is optional) and press Run";
const QString TemperatureNotice = "You changed the Water Temperature. Press Run to calculate ";
const QString HeightNotice = "You changed the Water Height. Press Run to calculate ";
const QString TendencyNotice = "You changed the Weather Tendency. Press Run to calculate ";
const QString DateNotice = "You changed the date. Press Run to calculate ";

// Picks Day in the picker's drop-down calendar as a user does.
void PickDay(platform::TDateTimePicker *Picker, const QDate &Day)
{
    // setSelectedDate moves the selection, and activated is the calendar's signal for a finished
    // choice. It is emitted by hand because no real click or key press takes place here.
    QCalendarWidget *calendar = Picker->calendarWidget();
    calendar->setSelectedDate(Day);
    emit calendar->activated(Day);
}

// Opens the list, moves to the item and confirms with Return, so the box goes through its own
// handling of a choice. Item must be one of the entries: findText gives -1 for others, and the
// index made from that is invalid.
void PickCombo(QComboBox *Box, const QString &Item)
{
    Box->showPopup();
    QAbstractItemView *list = Box->view();
    const QModelIndex index = list->model()->index(Box->findText(Item), 0);
    list->setCurrentIndex(index);
    QTest::keyClick(list, Qt::Key_Return);
}

} // namespace

// Until a Run has completed there are no results to go out of date, so edits to the temperature
// and the two boxes leave the entry message standing. A date change behaves differently and is
// announced even before a Run.
TEST_F(MainWindowTest, ChangeNoticesStaySilentBeforeTheFirstRun)
{
    TypeTemperature("60");
    TypeInCombo(Form1->ComboBox1, "High");
    TypeInCombo(Form1->ComboBox2, "Stable");
    EXPECT_EQ(Status(), Initial);
}

TEST_F(MainWindowTest, ChangeNoticesAfterARunLeaveTheResults)
{
    // The rows run in order on one window, and each action has to produce a text that differs from
    // the one left before it, since an unchanged text gives no notice.
    struct Row {
        const char *Control;
        std::function<void()> Change;
        QString Notice;
    };
    const Row rows[] = {
        {"Edit1 typed", [] { QTest::keyClicks(Form1->Edit1, "5"); }, TemperatureNotice},
        {"Edit1 deleted", [] { QTest::keyClick(Form1->Edit1, Qt::Key_Backspace); }, TemperatureNotice},
        {"ComboBox1 typed", [] { TypeInCombo(Form1->ComboBox1, "l"); }, HeightNotice},
        {"ComboBox1 picked", [] { PickCombo(Form1->ComboBox1, "Medium"); }, HeightNotice},
        {"ComboBox2 typed", [] { TypeInCombo(Form1->ComboBox2, "w"); }, TendencyNotice},
        {"ComboBox2 picked", [] { PickCombo(Form1->ComboBox2, "Improving"); }, TendencyNotice},
    };
    for (const Row &row : rows) {
        // A new Run for every row puts "Process completed" back, so the notice checked below must
        // come from this row's action.
        RunAt68();
        ASSERT_EQ(Status(), "Process completed");
        const QString morning = Form1->Edit2->text();
        Form1->Edit1->setFocus();
        // The caret goes to the end without a selection, so typing "5" turns 68 into 685 and
        // Backspace leaves 6.
        Form1->Edit1->end(false);
        row.Change();
        EXPECT_EQ(Status(), row.Notice) << row.Control;
        // Edit15 still reads 1 and the morning hour is still shown: a notice announces that the
        // results are out of date but does not withdraw them.
        EXPECT_EQ(Form1->Edit15->text(), "1") << row.Control;
        EXPECT_EQ(Form1->Edit2->text(), morning) << row.Control;
    }
}

TEST_F(MainWindowTest, WritingTheSameTextRaisesNoNotice)
{
    RunAt68();
    // A text that the program does not write itself serves as a marker, so any notice would be
    // seen to replace it.
    Form1->LMDMemo1->SetText("untouched");
    Form1->Edit1->setText(Form1->Edit1->text());
    Form1->ComboBox1->setEditText(Form1->ComboBox1->currentText());
    EXPECT_EQ(Status(), "untouched");
}

TEST_F(MainWindowTest, ClearAfterARunReturnsToEntry)
{
    const QString luminosity = Form1->Edit14->text();
    PickDay(Form1->DateTimePicker1, QDate(2003, 6, 14));
    const QString fullMoon = Form1->Edit14->text();
    // If the picked day had the same luminosity as the first one, the later check that Clear keeps
    // it would prove nothing.
    ASSERT_NE(fullMoon, luminosity);
    TypeInCombo(Form1->ComboBox1, "Medium");
    TypeInCombo(Form1->ComboBox2, "Stable");
    RunAt68();
    // Before Clear is pressed, the report is filled and made visible and the temperature is
    // changed once more, so that there is something to undo in the fields, the report view and the
    // status line.
    Form1->Editor->setPlainText("report text");
    Form1->Editor->show();
    Form1->Button4->show();
    TypeTemperature("70");

    ClickClear();

    ExpectEntryFields();
    // Left alone: the date, the luminosity, the report text.
    EXPECT_EQ(Form1->DateTimePicker1->date(), QDate(2003, 6, 14));
    EXPECT_EQ(Form1->Edit14->text(), fullMoon);
    EXPECT_EQ(Form1->Editor->toPlainText(), "report text");
}

TEST_F(MainWindowTest, SecondClearChangesNothing)
{
    RunAt68();
    // The first Clear comes from the menu and the second from the button, so both ways in are
    // used.
    Form1->ClearFields1->trigger();
    // The counters are connected after the first Clear and see the second one alone. The fields
    // are already in their entry state then, so writing them again must raise no change signal,
    // while the status line is still rewritten.
    int notices = 0;
    QObject::connect(Form1->Edit1, &QLineEdit::textChanged, [&notices] { ++notices; });
    QObject::connect(Form1->ComboBox1, &QComboBox::editTextChanged, [&notices] { ++notices; });
    QObject::connect(Form1->ComboBox2, &QComboBox::editTextChanged, [&notices] { ++notices; });
    Form1->LMDMemo1->SetText("typed by the user");
    ClickClear();
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(Status(), Initial);
    EXPECT_EQ(Form1->Edit15->text(), "0");
}

TEST_F(MainWindowTest, DateChangeKeepsTheTimeOfDayForThePickedDay)
{
    struct Row {
        QDate Day;
        double Handed; // the TDateTime given to the ephemeris
    };
    // The values are day numbers with the picker's starting time of day: 14 June 2003 is 164 days
    // after 37622, which gives 37786.5233853588. Before 30 December 1899 the time is subtracted,
    // so day -1 becomes -1.5233853588.
    const Row rows[] = {
        {QDate(2003, 1, 2), 37623.5233853588},
        {QDate(1899, 12, 29), -1.5233853588},
        {QDate(1899, 12, 30), 0.5233853588},
        {QDate(1850, 6, 15), -18095.5233853588},
        {QDate(2003, 6, 14), 37786.5233853588},
    };
    for (const Row &row : rows) {
        PickDay(Form1->DateTimePicker1, row.Day);
        EXPECT_NEAR(Form1->DateTimePicker1->Date(), row.Handed, 1e-9) << row.Handed;
        // The expected percentage is computed from the same date value that the window should have
        // passed on, time of day included. A lost time would shift the luminosity and fail the
        // comparison.
        const long double expected = moon::MoonIlluminatedFraction(row.Handed) * 100.0L;
        // The fallback of -1 cannot be a percentage, so a text that is not a number fails here
        // too.
        EXPECT_NEAR(static_cast<double>(platform::StrToFloatDef(Form1->Edit14->text(), -1)),
                    static_cast<double>(expected), 1e-9)
            << row.Handed;
        EXPECT_EQ(Status(), DateNotice);
    }
}

TEST_F(MainWindowTest, DateStepFromTheKeyboardIsAChange)
{
    Form1->DateTimePicker1->setFocus();
    // With the day section current, the Up key moves from 1 to 2 January and leaves month and year
    // alone.
    Form1->DateTimePicker1->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(Form1->DateTimePicker1, Qt::Key_Up);
    EXPECT_EQ(Form1->DateTimePicker1->date(), QDate(2003, 1, 2));
    EXPECT_NEAR(Form1->DateTimePicker1->Date(), 37623.5233853588, 1e-9);
    EXPECT_EQ(Status(), DateNotice);
    // The texts can be compared exactly because both are formatted from the same picker value.
    EXPECT_EQ(Form1->Edit14->text(),
              platform::FloatToStr(moon::MoonIlluminatedFraction(Form1->DateTimePicker1->Date()) * 100.0L));
}

TEST_F(MainWindowTest, DateChangeAfterARunHidesTheReportAndKeepsTheResults)
{
    RunAt68();
    // The report is shown by hand, so that its disappearance below is the work of the date change.
    Form1->Editor->show();
    Form1->Button4->show();
    const QString quality = Form1->Edit6->text();
    const platform::TColor morning = Form1->Edit2->Color();
    PickDay(Form1->DateTimePicker1, QDate(2003, 3, 3));
    EXPECT_FALSE(Form1->Editor->isVisible());
    EXPECT_FALSE(Form1->Button4->isVisible());
    EXPECT_EQ(Status(), DateNotice);
    EXPECT_EQ(Form1->Edit15->text(), "1");
    // 9 is the morning hour for 68 °F. Peaks, colour and quality stay as they were, because a date
    // change hides the report but does not clear the results.
    EXPECT_EQ(Form1->Edit2->text(), "9");
    EXPECT_EQ(Form1->Edit2->Color(), morning);
    EXPECT_EQ(Form1->Edit6->text(), quality);
}

TEST_F(MainWindowTest, ReopeningTheCalendarWithoutPickingIsNoChange)
{
    platform::TDateTimePicker *picker = Form1->DateTimePicker1;
    // The click goes 4 pixels from the right edge, onto the drop-down arrow. The check that the
    // calendar is visible keeps the test from passing when nothing was opened.
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 4, picker->height() / 2));
    QCalendarWidget *calendar = Form1->DateTimePicker1->calendarWidget();
    ASSERT_TRUE(calendar->isVisible());
    QTest::keyClick(calendar, Qt::Key_Escape);
    EXPECT_EQ(Status(), Initial);
    EXPECT_EQ(Form1->DateTimePicker1->date(), QDate(2003, 1, 1));
}

TEST_F(MainWindowTest, ReportViewIsSelectableFromTheKeyboardButNotEditable)
{
    Form1->Editor->setPlainText("report text");
    Form1->Editor->show();
    Form1->Editor->setFocus();
    // Ctrl+Home and then Shift+End select the whole text, as it has one line. In an editable view
    // the "x" typed next would replace that selection.
    QTest::keyClick(Form1->Editor, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(Form1->Editor, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(Form1->Editor->textCursor().selectedText(), "report text");
    QTest::keyClicks(Form1->Editor, "x");
    QTest::keyClick(Form1->Editor, Qt::Key_Delete);
    EXPECT_EQ(Form1->Editor->toPlainText(), "report text");
}

TEST_F(MainWindowTest, ComboBoxesCompleteInlineKeepingTheTypedLetters)
{
    struct Row {
        QComboBox *Box;
        const char *Typed;
        const char *Shown;
    };
    // Completion ignores case and takes the first entry that fits, adding just the missing
    // letters: "v" finds "Very High" before "Very Low" and becomes "very High". "Very L" is long
    // enough to pick the other one, and "xyz" fits nothing and stays as typed.
    const Row rows[] = {
        {Form1->ComboBox1, "low", "low"},
        {Form1->ComboBox1, "Me", "Medium"},
        {Form1->ComboBox1, "v", "very High"},
        {Form1->ComboBox1, "Very L", "Very Low"},
        {Form1->ComboBox1, "xyz", "xyz"},
        {Form1->ComboBox2, "IMP", "IMProving"},
        {Form1->ComboBox2, "u", "unknown"},
    };
    for (const Row &row : rows) {
        TypeInCombo(row.Box, row.Typed);
        EXPECT_EQ(row.Box->currentText(), row.Shown) << row.Typed;
        // Leaving the box keeps the text as typed, even where it matches an item but for case.
        QTest::keyClick(row.Box->lineEdit(), Qt::Key_Tab);
        // Makes sure that Tab really left the box, as the check after it is about the text once
        // the focus is gone.
        EXPECT_FALSE(row.Box->hasFocus()) << row.Typed;
        EXPECT_EQ(row.Box->currentText(), row.Shown) << row.Typed << ", after leaving";
    }
}

TEST_F(MainWindowTest, TypedTextIsNeverAddedToTheItems)
{
    TypeInCombo(Form1->ComboBox1, "xyz");
    QTest::keyClick(Form1->ComboBox1->lineEdit(), Qt::Key_Return);
    // Return on an unknown text would, with the default insert policy of an editable combo box,
    // add it as a seventh entry.
    EXPECT_EQ(Form1->ComboBox1->count(), 6);
    EXPECT_EQ(Form1->ComboBox1->currentText(), "xyz");
    PickCombo(Form1->ComboBox1, "Low");
    EXPECT_EQ(Form1->ComboBox1->currentText(), "Low");
    // Picking the item that is already current after typing over it.
    TypeInCombo(Form1->ComboBox1, "xyz");
    // "Low" is still the current index although the text reads "xyz". Choosing it does not change
    // the index, so the text has to be restored without relying on an index change.
    PickCombo(Form1->ComboBox1, "Low");
    EXPECT_EQ(Form1->ComboBox1->currentText(), "Low");
    TypeInCombo(Form1->ComboBox2, "abc");
    PickCombo(Form1->ComboBox2, "Unknown");
    EXPECT_EQ(Form1->ComboBox2->currentText(), "Unknown");
}

TEST_F(MainWindowTest, ComboBoxItems)
{
    auto items = [](QComboBox *Box) {
        QStringList texts;
        for (int i = 0; i < Box->count(); ++i)
            texts << Box->itemText(i);
        return texts;
    };
    // The order matters beyond display, since inline completion prefers the earlier of two
    // matching entries.
    EXPECT_EQ(items(Form1->ComboBox1),
              QStringList({"Very High", "High", "Medium", "Low", "Very Low", "Unknown"}));
    EXPECT_EQ(items(Form1->ComboBox2), QStringList({"Stable", "Worsening", "Improving", "Unknown"}));
}

TEST_F(MainWindowTest, MainMenuInDisplayOrder)
{
    // Writes an action as its object name and caption, with "-" standing for a separator, so that
    // one comparison covers names, captions and order.
    auto entries = [](const QList<QAction *> &Actions) {
        QStringList names;
        for (QAction *a : Actions)
            names << a->objectName() + "=" + (a->isSeparator() ? QString("-") : a->text());
        return names;
    };
    QStringList top;
    for (QAction *a : Form1->MainMenu1->actions())
        top << a->text();
    EXPECT_EQ(top, QStringList({"&File", "&Edit", "&Help", "Exit"}));
    EXPECT_EQ(Form1->MainMenu1->actions().at(0)->menu(), Form1->File2);
    EXPECT_EQ(Form1->MainMenu1->actions().at(1)->menu(), Form1->Edit16);
    EXPECT_EQ(Form1->MainMenu1->actions().at(2)->menu(), Form1->Help1);
    EXPECT_EQ(Form1->Exit2->menu(), nullptr);
    EXPECT_EQ(entries(Form1->File2->actions()),
              QStringList({"New1=&Build Results File", "SaveAs1=&Save Results File",
                           "CloseResultsFile1=&Close Results File", "N2=-", "Print1=&Print...",
                           "PrintSetup1=P&rint Setup...", "N1=-", "Exit3=E&xit"}));
    EXPECT_EQ(entries(Form1->Edit16->actions()),
              QStringList({"CalculatePeaks1=&Calculate Peaks", "ClearFields1=Clear &Fields"}));
    QStringList help = entries(Form1->Help1->actions());
    // Stops the test before help[3] is reached in a menu of another length.
    ASSERT_EQ(help.size(), 6);
    // The fourth entry opens a submenu. Its text is replaced by a fixed word here, and the menu
    // behind it is checked by pointer and title further down.
    help[3] = "OnlineHelp1";
    EXPECT_EQ(help, QStringList({"VornicleHelp2=&Vornicle Help", "VornicleHelp1=&Home Page",
                                 "CheckforUpdate1=&Check for Update", "OnlineHelp1",
                                 "Help2=&Tips", "About1=&About"}));
    EXPECT_EQ(Form1->Help1->actions().at(3)->menu(), Form1->OnlineHelp1);
    EXPECT_EQ(Form1->OnlineHelp1->title(), "&Online Help");
    // Names and captions are crossed: Chat1 is shown as Forum and Forum1 as Chat. Code that uses
    // these actions has to go by the caption to know what the user sees.
    EXPECT_EQ(entries(Form1->OnlineHelp1->actions()), QStringList({"Chat1=&Forum", "Forum1=&Chat"}));
    for (QMenu *menu : {Form1->File2, Form1->Edit16, Form1->Help1, Form1->OnlineHelp1})
        for (QAction *item : menu->actions())
            EXPECT_TRUE(item->shortcut().isEmpty()) << item->objectName().toStdString();
}

// Collects the addresses handed to the browser.
class TUrlCatcher : public QObject {
    Q_OBJECT
public:
    // The handlers are registered for the whole process and call the slot by its name, so Open
    // must remain a slot of exactly that name.
    TUrlCatcher()
    {
        QDesktopServices::setUrlHandler("https", this, "Open");
        QDesktopServices::setUrlHandler("http", this, "Open");
    }
    // Without this, later links would still be sent to an object that no longer exists.
    ~TUrlCatcher() override
    {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    }
    QStringList Opened;
public slots:
    void Open(const QUrl &Address) { Opened << Address.toString(); }
};

TEST_F(MainWindowTest, WebPageItemsOpenTheirAddressesSilently)
{
    TUrlCatcher browser;
    for (QAction *item : {Form1->VornicleHelp1, Form1->CheckforUpdate1, Form1->Chat1, Form1->Forum1}) {
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
        item->trigger();
    }
    // Four addresses are needed before the list is indexed, and they stand in the order in which
    // the items were triggered.
    ASSERT_EQ(browser.Opened.size(), 4);
    // The home page and the update check lead to the same page. The forum is on a different host
    // from it, and the chat page is on the same host.
    EXPECT_EQ(browser.Opened[0], browser.Opened[1]);
    EXPECT_TRUE(browser.Opened[0].endsWith("/vornicle/vornicle_eng.htm")) << browser.Opened[0].toStdString();
    EXPECT_TRUE(browser.Opened[2].endsWith("/vornicle/default.asp")) << browser.Opened[2].toStdString();
    EXPECT_TRUE(browser.Opened[3].endsWith("/vornicle/chat.htm")) << browser.Opened[3].toStdString();
    EXPECT_NE(QUrl(browser.Opened[2]).host(), QUrl(browser.Opened[0]).host());
    EXPECT_EQ(QUrl(browser.Opened[3]).host(), QUrl(browser.Opened[0]).host());
    EXPECT_EQ(Status(), Initial);
    EXPECT_TRUE(ErrorBoxes.empty());
}

TEST_F(MainWindowTest, HelpItemOpensTheBareHelpFileAtItsContentTopicOnFirstUse)
{
    QFile help(Folder.File("Vornicle2003.hlp"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    // The viewer is expected to open at the Content topic, so the small page carries an anchor of
    // that name.
    help.write("<html><body><h1><a name=\"Content\">Contents</a></h1></body></html>");
    // Closing writes the buffered text to disk before the viewer reads the file.
    help.close();

    Form1->VornicleHelp2->trigger();

    // The file name has no folder, so it is found through the working directory, which is the
    // scratch folder of this test.
    EXPECT_EQ(platform::Application->HelpFile, "Vornicle2003.hlp");
    QTextBrowser *viewer = nullptr;
    // The viewer is a window of its own and not part of Form1, so it is searched for among the
    // application's top-level windows.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *browser = qobject_cast<QTextBrowser *>(w); browser && browser->isVisible())
            viewer = browser;
    ASSERT_NE(viewer, nullptr);
    // Canonical paths remove links and relative parts, so two spellings of the same file compare
    // equal.
    EXPECT_EQ(QFileInfo(viewer->source().toLocalFile()).canonicalFilePath(),
              QFileInfo(help.fileName()).canonicalFilePath());
    EXPECT_EQ(viewer->source().fragment(), "Content");
    EXPECT_EQ(Status(), Initial);
    EXPECT_TRUE(ErrorBoxes.empty());
    viewer->close();
}

TEST_F(MainWindowTest, ExitRemovesOnlyTheWorkingDirectorysHelpIndex)
{
    // Both Exit commands, the one in the File menu and the one on the menu bar, must do the same.
    // The files are created anew for each, because the first pass deletes one of them.
    for (QAction *exit : {Form1->Exit3, Form1->Exit2}) {
        SCOPED_TRACE(exit->objectName().toStdString());
        QDir(Folder.Path()).mkpath("program");
        const QString here = Folder.File("vornicleeng.gid");
        const QString elsewhere = Folder.File("program/vornicleeng.gid");
        for (const QString &path : {here, elsewhere}) {
            // The file object lives for one turn of the loop and closes itself at its end, so the
            // files are empty and closed before Exit runs.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        Form1->Editor->show();
        exit->trigger();
        EXPECT_FALSE(QFileInfo::exists(here));
        EXPECT_TRUE(QFileInfo::exists(elsewhere));
        EXPECT_FALSE(Form1->isVisible());
        EXPECT_TRUE(ErrorBoxes.empty());
        // Exit hides the window, so it has to be shown again for the second command.
        ASSERT_TRUE(Windows->ShowMainWindow());
    }
}

TEST_F(MainWindowTest, ExitWithoutHelpIndexOrWithAFolderOfThatName)
{
    // With no index file present, Exit has nothing to delete, and that must not count as an error.
    Form1->Exit3->trigger();
    EXPECT_FALSE(Form1->isVisible());
    ASSERT_TRUE(Windows->ShowMainWindow());
    // A folder with the name of the index file must survive Exit, which still closes the window
    // and shows no error box.
    ASSERT_TRUE(QDir(Folder.Path()).mkdir("vornicleeng.gid"));
    Form1->Exit2->trigger();
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_TRUE(QFileInfo(Folder.File("vornicleeng.gid")).isDir());
    EXPECT_TRUE(ErrorBoxes.empty());
}

#include "main_window_test.moc"
