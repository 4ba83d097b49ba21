// The main window's report commands: status messages, the window's states, the file
// written through the save dialog, and the caption around a save.
#include "app/report.h"
#include "platform/qt/application.h"
#include "platform/qt/controls.h"
#include "platform/qt/dates.h"
#include "platform/qt/datetimepicker.h"
#include "platform/qt/filedialogs.h"
#include "platform/qt/lmdcontrols.h"
#include "platform/qt/printing.h"
#include "tests/support/qt_print.h"
#include "tests/report/window_steps.h"
#include "tests/report/worked_example.h"
#include "tests/support/modal.h"
#include "tests/support/program_windows.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTextDocument>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::TFileDialogHook;
using platform::TSaveDialog;
using testsupport::AnswerNextModal;

const QString Initial = "Insert Date, Water Temperature (Height is optional) and press Run";
// The tests compare these texts with the status line as whole strings, so a new wording in the
// program, even one letter's case, has to be made here too.
const QString NotComputed = "First insert the Water Temperature and build the Peaks!";
const QString Built = "The results was built, now you can Save it or Print it";
const QString NotShown = "First build the Results File!";
const QString Saved = "Now you can Print or Close the Results File";
const QString Printed = "Now you can Save or Close the Results file";
const QString ClosedByButton = "Press clear to calculate new peaks or choose a new date";

// The file that a save dialog opens with: its folder and typed name, or empty.
QString Proposal(QFileDialog &dialog)
{
    // The line edit is found by the object name that Qt's own file dialog gives it. The lookup
    // therefore needs the widget dialog: a native one has no such child and the pointer would be
    // null.
    const QString name = dialog.findChild<QLineEdit *>("fileNameEdit")->text();
    // With an empty name, filePath would return the folder itself, which would look like a
    // proposal. A null string compares equal to "", the value the tests expect for a first save.
    return name.isEmpty() ? QString() : dialog.directory().filePath(name);
}

// Gives a test its own set of windows and a temporary folder, and replaces the error box and save
// dialog by hooks that record what happened, so that a command can be triggered and checked
// without a user.
class ReportWindow : public testing::Test {
protected:
    void SetUp() override
    {
        // Fixes the form of the report's date, so that 14 June 2003 reads 6/14/2003 whatever the
        // locale of the machine.
        platform::SetShortDateFormat("M/d/yyyy");
        // Set before the windows are created, so an error during their creation is collected as
        // well. The hook holds this fixture's address and must not outlive it.
        platform::TApplication::SetErrorBoxHook(
            [this](const QString &, const QString &message) { errors << message; });
        windows = std::make_unique<testsupport::TProgramWindows>();
    }
    void TearDown() override
    {
        // The windows go first, while the error hook can still collect a message. The hooks are
        // static and would otherwise carry over into the next test with a pointer to a destroyed
        // fixture.
        windows.reset();
        platform::TApplication::SetErrorBoxHook({});
        TSaveDialog::SetExecuteHook({});
        platform::TPrintDialog::SetExecuteHook({});
        platform::TPrinterSetupDialog::SetExecuteHook({});
    }

    static bool Shown()
    {
        // Most tests leave Form1 hidden, and isVisible() is false for a child of a hidden window.
        // isVisibleTo asks instead whether the view would show if Form1 did.
        const bool editor = Form1->Editor->isVisibleTo(Form1);
        EXPECT_EQ(Form1->Button4->isVisibleTo(Form1), editor) << "view and button go together";
        return editor;
    }
    static QString View() { return Form1->Editor->toPlainText(); }

    // The windows anew, as at start-up.
    void Restart()
    {
        // The old windows must be gone before the new ones exist. The assignment alone would build
        // the new set first and then run the old destructor, whose DestroyForms works on the
        // shared Application and the same form pointers.
        windows.reset();
        windows = std::make_unique<testsupport::TProgramWindows>();
    }

    // The save dialog confirms Path without showing itself; counts its runs.
    void ConfirmSaveAs(const QString &path)
    {
        // The path is captured by value because the hook runs after this method has returned. The
        // proposal is read before selectFile, which overwrites the name the dialog opened with.
        TSaveDialog::SetExecuteHook([this, path](QFileDialog &d) {
            proposed << Proposal(d);
            ++saveDialogs;
            d.selectFile(path);
            return int(QDialog::Accepted);
        });
    }
    void CancelSaveAs()
    {
        // Replaces a hook set by ConfirmSaveAs; the records in proposed and saveDialogs go on, so
        // a test can mix confirmed and cancelled saves and check their order.
        TSaveDialog::SetExecuteHook([this](QFileDialog &d) {
            proposed << Proposal(d);
            ++saveDialogs;
            return int(QDialog::Rejected);
        });
    }

    // Held by pointer so that Restart can replace the windows in the middle of a test, while the
    // records and the folder below stay.
    std::unique_ptr<testsupport::TProgramWindows> windows;
    QStringList errors;
    QStringList proposed; // the name each save dialog opened with
    int saveDialogs = 0;
    QTemporaryDir folder;
};

TEST_F(ReportWindow, WorkedExampleBuildsTheNineLines)
{
    RunWorkedExample();
    ASSERT_EQ(Form1->Edit6->text(), "Good") << "the forecast of the worked example";
    Form1->New1->trigger();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Status(), Built);
    // The view separates its lines by "\n" and has none after the last, while the file ends its
    // lines, the last included, with CR LF. One "\n" is added on the left and the pairs are
    // reduced on the right to make them comparable.
    EXPECT_EQ(View() + "\n", QString::fromLatin1(WorkedExampleFile).replace("\r\n", "\n"));
    EXPECT_TRUE(Form1->Editor->isReadOnly());
}

TEST_F(ReportWindow, WorkedExampleFileIs289Bytes)
{
    RunWorkedExample();
    Form1->New1->trigger();
    const QString target = folder.filePath("june.txt");
    ConfirmSaveAs(target);
    Form1->SaveAs1->trigger();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    const QByteArray bytes = ReadAll(target);
    // The nine lines hold 271 characters, and a CR LF after each adds 18, which makes 289. With
    // bare line feeds the file would have 280.
    EXPECT_EQ(bytes.size(), 289);
    EXPECT_EQ(bytes, WorkedExampleFile);
    EXPECT_EQ(Form1->windowTitle(), "Vornicle 1.1");
    EXPECT_EQ(Status(), Saved);
    EXPECT_TRUE(Shown()) << "saving leaves the view as it is";
}

TEST_F(ReportWindow, BuildWithoutForecastOnlySaysSo)
{
    struct Case {
        const char *what;
        // A plain function pointer, which a lambda converts to only without captures. The steps
        // therefore reach the windows through the global Form1.
        void (*before)();
    };
    const Case cases[] = {
        {"right after start", [] {}},
        {"after Clear", [] { RunWorkedExample(); Form1->LMDButton3->click(); }},
        {"after a refused Run", [] { Form1->Edit1->setText("32"); Form1->LMDButton1->click(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A forecast left by the previous case would let Build succeed, so the windows start
        // afresh.
        Restart();
        c.before();
        // Read after the preparation, so the comparison below covers Build alone and not what Run
        // or Clear did to the view.
        const QString view = View();
        Form1->New1->trigger();
        EXPECT_EQ(Status(), NotComputed);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(View(), view);
    }
}

TEST_F(ReportWindow, SecondBuildLeavesOnlyTheSecondReport)
{
    RunWorkedExample();
    Form1->New1->trigger();
    // Makes the second report differ from the first. If Build appended, there would be more than
    // nine lines and the heading would be found twice.
    Form1->Edit6->setText("Edited by hand");
    Form1->New1->trigger();
    const QStringList lines = View().split('\n');
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[8], "Overall fishing quality: Edited by hand");
    EXPECT_EQ(View().count("Created with Vornicle 1.1.3"), 1);
}

TEST_F(ReportWindow, BuildCopiesTheFieldsAsTheyStandAndTheViewDoesNotFollow)
{
    RunWorkedExample();
    Form1->Edit1->setText("75");                        // typed after the Run
    Form1->DateTimePicker1->setDate(QDate(2003, 7, 4)); // picked after the Run
    Form1->New1->trigger();
    const QStringList lines = View().split('\n');
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[2], "Water Temperature:       75");
    EXPECT_EQ(lines[3], "Date:                    7/4/2003");
    EXPECT_EQ(lines[6], "Morning Peak:            9:1") << "the last Run's peaks";
    EXPECT_EQ(lines[8], "Overall fishing quality: Good");

    const QString shown = View();
    Form1->Edit1->setText("80");
    Form1->Edit6->setText("Poor");
    EXPECT_EQ(View(), shown);
}

TEST_F(ReportWindow, PastedFieldsStayOnTheirLinesAndTheFileHoldsTheReportAsBuilt)
{
    // Focus and key events need an active window, so this test shows the main window, which the
    // fixture leaves hidden.
    ASSERT_TRUE(windows->ShowMainWindow());
    RunWorkedExample();
    // Pasted from the clipboard over the whole text of the focused field.
    const auto paste = [](QWidget *Field, const QString &Text) {
        Field->setFocus();
        // The keys go to the widget that really has the focus, which for a compound control need
        // not be Field itself. Ctrl+A selects the old text so that the paste replaces it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(Text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    };
    // The three pastes cover the three line ends: CR LF, a lone CR and a lone LF. Each becomes one
    // blank, so CR LF must not give two. The no-break space in the second has to survive.
    paste(Form1->ComboBox1, "Medium\r\nInjected line");
    paste(Form1->ComboBox2, QString::fromUtf8("Sta\u00A0ble\rcalm"));
    paste(Form1->Edit6, "Good\nExtra");
    Form1->New1->trigger();
    EXPECT_EQ(Form1->Editor->document()->blockCount(), 9);

    const QString target = folder.filePath("pasted.txt");
    ConfirmSaveAs(target);
    Form1->SaveAs1->trigger();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    QByteArray expected = WorkedExampleFile;
    expected.replace("Height:            Medium\r\n", "Height:            Medium Injected line\r\n");
    // The no-break space is C2 A0 in UTF-8. The literal is split after it because a hex escape
    // takes in as many hex digits as follow, and the b of "ble" is one.
    expected.replace("Tendency:        Stable\r\n", "Tendency:        Sta\xC2\xA0""ble calm\r\n");
    expected.replace("quality: Good\r\n", "quality: Good Extra\r\n");
    const QByteArray saved = ReadAll(target);
    EXPECT_EQ(saved, expected) << saved.toStdString();
}

TEST_F(ReportWindow, EmptyTemperatureFieldKeepsItsLabelBlanksInTheFile)
{
    RunWorkedExample();
    Form1->Edit1->clear();
    Form1->New1->trigger();
    const QString target = folder.filePath("empty.txt");
    ConfirmSaveAs(target);
    Form1->SaveAs1->trigger();
    // The label has 18 characters and 7 blanks up to column 25. The blanks must stay although no
    // value follows; the line ends on both sides show that nothing was trimmed or added.
    EXPECT_TRUE(ReadAll(target).contains("\r\nWater Temperature:       \r\nDate:"));
}

TEST_F(ReportWindow, CloseCommands)
{
    struct Case {
        const char *what;
        void (*close)();
        bool writesMessage;
    };
    const Case cases[] = {
        {"menu item", [] { Form1->CloseResultsFile1->trigger(); }, false},
        {"button", [] { Form1->Button4->click(); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The windows are not restarted between the two cases; a new Run and Build bring back the
        // report that the previous case closed.
        RunWorkedExample();
        Form1->New1->trigger();
        const QString view = View();
        // A marker that the program does not write itself: if it is still there after the close,
        // the command left the status line alone.
        Form1->LMDMemo1->SetText("before");
        c.close();
        EXPECT_FALSE(Shown());
        EXPECT_EQ(Status(), c.writesMessage ? ClosedByButton : QString("before"));
        EXPECT_EQ(View(), view) << "the lines outlive the view";
    }
}

TEST_F(ReportWindow, SaveNeedsTheShownReport)
{
    struct Case {
        const char *what;
        void (*before)();
    };
    const Case cases[] = {
        {"never built", [] {}},
        {"forecast but no build", [] { RunWorkedExample(); }},
        {"built then closed", [] { RunWorkedExample(); Form1->New1->trigger(); Form1->Button4->click(); }},
        {"built then a Run", [] { RunWorkedExample(); Form1->New1->trigger(); Form1->LMDButton1->click(); }},
        {"built then a date change", [] {
             RunWorkedExample();
             Form1->New1->trigger();
             // One day after the worked example's date, so the picker really changes; the report
             // no longer fits the date and its view closes.
             Form1->DateTimePicker1->setDate(QDate(2003, 6, 15));
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        // The hook would confirm, so a Save that wrongly opened the dialog would show up in the
        // count and could also leave the file behind.
        ConfirmSaveAs(folder.filePath("never.txt"));
        // The counter belongs to the fixture and is not cleared by Restart.
        saveDialogs = 0;
        c.before();
        Form1->SaveAs1->trigger();
        EXPECT_EQ(Status(), NotShown);
        EXPECT_EQ(saveDialogs, 0);
        // The caption at start-up. A save that gets as far as the dialog changes it, even when
        // cancelled, so this text shows that the command stopped earlier.
        EXPECT_EQ(Form1->windowTitle(), "Vornicle 2003");
        EXPECT_FALSE(QFile::exists(folder.filePath("never.txt")));
    }
}

TEST_F(ReportWindow, CancelledSaveWritesNothingButSetsCaptionAndMessage)
{
    RunWorkedExample();
    Form1->New1->trigger();
    CancelSaveAs();
    Form1->SaveAs1->trigger();
    EXPECT_EQ(Form1->windowTitle(), "Vornicle 1.1");
    EXPECT_EQ(Status(), Saved);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_EQ(proposed, QStringList{""}) << "an empty name the first time";
}

TEST_F(ReportWindow, NextSaveProposesTheLastFileAndCancelKeepsIt)
{
    RunWorkedExample();
    Form1->New1->trigger();
    const QString first = folder.filePath("first.txt");
    ConfirmSaveAs(first);
    Form1->SaveAs1->trigger();
    CancelSaveAs();
    Form1->SaveAs1->trigger();
    ConfirmSaveAs(folder.filePath("second.txt"));
    Form1->SaveAs1->trigger();
    // The first dialog has nothing to propose, the second offers the file just saved, and the
    // third still offers it because the cancel changed nothing. second.txt is missing since a
    // proposal is recorded before the hook selects its path.
    EXPECT_EQ(proposed, (QStringList{"", first, first}));
}

TEST_F(ReportWindow, SaveOverAnExistingFileAfterTheQuestion)
{
    RunWorkedExample();
    Form1->New1->trigger();
    const QString target = folder.filePath("old.txt");
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Longer than the 289 bytes of the report, so old content left behind the new would make
        // the comparison fail. The enclosing block closes the file before the save begins.
        old.write(QByteArray(1000, 'x'));
    }
    bool asked = false;
    const QString dir = folder.path();
    // No hook is set here, so the real dialog runs and trigger() blocks until it closes. The
    // answer must be arranged beforehand. The one for the overwrite question is arranged inside
    // it, before Return is pressed, because that key press in turn blocks while the question is
    // open.
    AnswerNextModal<QFileDialog>([dir, &asked](QFileDialog *d) {
        AnswerNextModal<QMessageBox>([&asked](QMessageBox *question) {
            asked = true;
            question->button(QMessageBox::Yes)->click();
        });
        d->setDirectory(dir);
        auto *name = d->findChild<QLineEdit *>("fileNameEdit");
        // Typed without a suffix; the question about old.txt and its new content show that the
        // dialog adds ".txt".
        name->setText("old");
        QTest::keyClick(name, Qt::Key_Return);
    });
    Form1->SaveAs1->trigger();
    EXPECT_TRUE(asked);
    EXPECT_EQ(ReadAll(target), WorkedExampleFile);
    EXPECT_EQ(Status(), Saved);
}

TEST_F(ReportWindow, FailedWriteShowsTheErrorAndKeepsTheFileNameInTheCaption)
{
    RunWorkedExample();
    Form1->New1->trigger();
    Form1->LMDMemo1->SetText("before");
    const QString target = UnwritablePath(folder);
    ConfirmSaveAs(target);
    Form1->SaveAs1->trigger();
    // Comparing the whole list also proves that the failure is reported once.
    EXPECT_EQ(errors, QStringList{"Cannot create file " + target});
    EXPECT_EQ(Form1->windowTitle(), "report.txt");
    // The marker is still there: a failed write, unlike a cancelled save, does not set the
    // message.
    EXPECT_EQ(Status(), "before");

    // The failed path is the one that the next dialog proposes.
    CancelSaveAs();
    Form1->SaveAs1->trigger();
    // Index 1 is the second dialog. value() gives an empty string if that dialog did not open, so
    // the check fails instead of reading past the end.
    EXPECT_EQ(proposed.value(1), target);
    EXPECT_EQ(Form1->windowTitle(), "Vornicle 1.1");
}

TEST_F(ReportWindow, ExistingFileStaysWholeWhenTheWriteFails)
{
    RunWorkedExample();
    Form1->New1->trigger();
    // A folder in place of the file: the old entry is left as it was.
    const QString target = folder.filePath("taken.txt");
    // A file cannot be created under the name of an existing folder, so the write fails whatever
    // the user's rights.
    ASSERT_TRUE(QDir(folder.path()).mkdir("taken.txt"));
    ConfirmSaveAs(target);
    Form1->SaveAs1->trigger();
    EXPECT_EQ(errors, QStringList{"Cannot create file " + target});
    EXPECT_TRUE(QFileInfo(target).isDir());
}

// The window's states by PeaksComputed and the report view, after each event.
TEST_F(ReportWindow, StateTable)
{
    // The four combinations of two facts, forecast computed and report shown. ShownWithoutForecast
    // is in no row of the table, so reaching it fails the row: a shown report needs a forecast.
    enum State { Entry, Forecast, Report, ShownWithoutForecast };
    const auto state = [] {
        const bool computed = Form1->Edit15->text() == "1";
        if (Shown())
            return computed ? Report : ShownWithoutForecast;
        return computed ? Forecast : Entry;
    };
    struct Case {
        const char *what;
        void (*reach)(); // from a fresh window
        void (*event)();
        State from, to;
    };
    const auto toForecast = [] { RunWorkedExample(); };
    const auto toReport = [] { RunWorkedExample(); Form1->New1->trigger(); };
    const auto run = [] { Form1->Edit1->setText("68"); Form1->LMDButton1->click(); };
    // A refused Run keeps an earlier forecast but closes the report, so Report goes to Forecast
    // and Forecast stays.
    const auto refusedRun = [] { Form1->Edit1->setText("20"); Form1->LMDButton1->click(); };
    const auto build = [] { Form1->New1->trigger(); };
    const auto menuClose = [] { Form1->CloseResultsFile1->trigger(); };
    const auto buttonClose = [] { Form1->Button4->click(); };
    // Moves on from the current date, so the value changes whether or not the worked example set
    // it before.
    const auto dateChange = [] { Form1->DateTimePicker1->setDate(Form1->DateTimePicker1->date().addDays(1)); };
    const auto clear = [] { Form1->LMDButton3->click(); };
    const auto cancelledSave = [] { Form1->SaveAs1->trigger(); };
    const auto cancelledPrint = [] { Form1->Print1->trigger(); };
    const auto cancelledSetup = [] { Form1->PrintSetup1->trigger(); };
    const Case cases[] = {
        {"Run from Entry", [] {}, run, Entry, Forecast},
        {"Run from Report", toReport, run, Report, Forecast},
        {"refused Run from Entry", [] {}, refusedRun, Entry, Entry},
        {"refused Run from Forecast", toForecast, refusedRun, Forecast, Forecast},
        {"refused Run from Report", toReport, refusedRun, Report, Forecast},
        {"Build from Entry", [] {}, build, Entry, Entry},
        {"Build from Forecast", toForecast, build, Forecast, Report},
        {"Build from Report", toReport, build, Report, Report},
        {"menu close from Report", toReport, menuClose, Report, Forecast},
        {"button close from Report", toReport, buttonClose, Report, Forecast},
        {"menu close from Entry", [] {}, menuClose, Entry, Entry},
        {"date change from Report", toReport, dateChange, Report, Forecast},
        {"date change from Entry", [] {}, dateChange, Entry, Entry},
        {"Clear from Report", toReport, clear, Report, Entry},
        {"Clear from Forecast", toForecast, clear, Forecast, Entry},
        {"Save from Report", toReport, cancelledSave, Report, Report},
        {"Print from Report", toReport, cancelledPrint, Report, Report},
        {"Print from Forecast", toForecast, cancelledPrint, Forecast, Forecast},
        {"Print Setup from Report", toReport, cancelledSetup, Report, Report},
    };
    // The dialog is never shown; reject() just sets its result, which is handed back as if the
    // user had cancelled.
    const auto reject = [](QPrintDialog &d) {
        d.reject();
        return d.result();
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        CancelSaveAs();
        platform::TPrintDialog::SetExecuteHook(reject);
        platform::TPrinterSetupDialog::SetExecuteHook(reject);
        c.reach();
        // Checks that the preparation reached the row's starting state. If not, the test ends
        // here, since the state after the event would say nothing about the event.
        ASSERT_EQ(state(), c.from);
        c.event();
        EXPECT_EQ(state(), c.to);
    }
}

} // namespace
