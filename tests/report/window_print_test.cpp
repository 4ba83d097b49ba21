// The main window's print commands through the real PDF queue.
#include "app/report.h"
#include "platform/qt/application.h"
#include "platform/qt/dates.h"
#include "platform/qt/filedialogs.h"
#include "platform/qt/lmdcontrols.h"
#include "platform/qt/printing.h"
#include "tests/report/pdf_queue.h"
#include "tests/support/qt_print.h"
#include "tests/report/window_steps.h"
#include "tests/report/worked_example.h"
#include "tests/support/program_windows.h"

#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::TPrintDialog;
using platform::TPrinterSetupDialog;
using platform::TSaveDialog;

const QString Printed = "Now you can Save or Close the Results file";

const QStringList WorkedExample = ResultsReport(WorkedExampleFields());

// Serves as execute hook for both the print and the setup dialog. Going through accept() lets the
// dialog handle the choice itself, and result() hands the outcome back to the caller.
int Confirm(QPrintDialog &d)
{
    d.accept();
    return d.result();
}

int Cancel(QPrintDialog &d)
{
    d.reject();
    return d.result();
}

class WindowPrinting : public testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        // A skip leaves SetUp here with no windows made and no hooks set. TearDown runs all the
        // same and copes with that.
        if (!PdfQueue::Find(queue, why))
            GTEST_SKIP() << "printing tests need the PDF queue: " << why.toStdString();
        platform::SetShortDateFormat("M/d/yyyy");
        platform::TApplication::SetErrorBoxHook(
            [this](const QString &, const QString &message) { errors << message; });
        windows = std::make_unique<testsupport::TProgramWindows>();
        // Job() counts as new whatever is missing from this list, so it has to be taken before the
        // test prints.
        before = queue.Files();
    }
    void TearDown() override
    {
        if (!HasFailure()) // a failed test leaves its PDFs to look at
            queue.RemoveReceived();
        windows.reset();
        // The hooks are static and outlive the fixture, while the error hook holds its address; a
        // hook left behind would also answer the dialogs of the next test.
        platform::TApplication::SetErrorBoxHook({});
        TSaveDialog::SetExecuteHook({});
        TPrintDialog::SetExecuteHook({});
        TPrinterSetupDialog::SetExecuteHook({});
    }

    static void BuildWorkedExample()
    {
        RunWorkedExample();
        Form1->New1->trigger();
    }

    void SaveAs(const QString &path)
    {
        // Stands in for the user's choice of a file. The path is captured by value because the
        // hook stays set after this function returns.
        TSaveDialog::SetExecuteHook([path](QFileDialog &d) {
            d.selectFile(path);
            return int(QDialog::Accepted);
        });
        Form1->SaveAs1->trigger();
    }

    // The PDF of the job titled Title that the last command sent.
    QString Job(const QString &title) { return queue.WaitForNew(before, title); }

    PdfQueue queue;
    QStringList before;
    QStringList errors;
    // A pointer, so that the windows are made only once the queue is found and are gone before the
    // hooks are cleared.
    std::unique_ptr<testsupport::TProgramWindows> windows;
    QTemporaryDir folder;
};

TEST_F(WindowPrinting, PrintsTheReportTitledWithTheSavedFile)
{
    BuildWorkedExample();
    const QString saved = folder.filePath("june.txt");
    // The save comes before the print because the job takes its title from the file name, here the
    // full path.
    SaveAs(saved);
    TPrintDialog::SetExecuteHook(Confirm);
    Form1->Print1->trigger();
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    EXPECT_EQ(Status(), Printed);
    const QString pdf = Job(saved);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(PrintedLines(pdf), Simplified(WorkedExample));
    // The document information shows a string in its PDF form, between round brackets.
    EXPECT_EQ(PdfInfo(pdf, "Title"), "(" + saved + ")");
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
}

TEST_F(WindowPrinting, PrintAfterCloseGivesTheLastBuiltReport)
{
    BuildWorkedExample();
    Form1->Button4->click();
    TPrintDialog::SetExecuteHook(Confirm);
    Form1->Print1->trigger();
    const QString pdf = Job("");
    ASSERT_FALSE(pdf.isEmpty());
    // The whole report is expected after the click too, so the button must not drop the lines that
    // were built.
    EXPECT_EQ(PrintedLines(pdf), Simplified(WorkedExample));
    EXPECT_EQ(PdfInfo(pdf, "Title"), "()") << "no save yet: an empty title";
}

TEST_F(WindowPrinting, PrintBeforeAnyBuildGivesOneEmptyPage)
{
    TPrintDialog::SetExecuteHook(Confirm);
    Form1->Print1->trigger();
    EXPECT_EQ(Status(), Printed);
    const QString pdf = Job("");
    ASSERT_FALSE(pdf.isEmpty());
    // An empty report is still sent as a job: one page without text, and the same status as after
    // a full one.
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
    EXPECT_TRUE(PrintedLines(pdf).isEmpty());
}

TEST_F(WindowPrinting, FailedSaveStillTitlesTheNextPrint)
{
    BuildWorkedExample();
    const QString failed = UnwritablePath(folder);
    SaveAs(failed);
    // One error shows that the save really failed; otherwise the title below would prove nothing
    // new.
    ASSERT_EQ(errors.size(), 1);
    TPrintDialog::SetExecuteHook(Confirm);
    Form1->Print1->trigger();
    const QString pdf = Job(failed);
    ASSERT_FALSE(pdf.isEmpty());
    // The name chosen for the failed save is kept as the title, even though no report was written
    // there.
    EXPECT_EQ(PdfInfo(pdf, "Title"), "(" + failed + ")");
}

// Commands whose dialog is cancelled, or that only choose the printer, print nothing.
TEST_F(WindowPrinting, CommandsThatPrintNothing)
{
    struct Case {
        const char *what;
        // A plain function pointer is enough, as the commands reach the window through the global
        // Form1.
        void (*command)();
        QString status; // after the command; "before" when it writes none
    };
    const Case cases[] = {
        {"print cancelled", [] {
             // Print1 writes its closing status after a cancelled dialog as well, so the status
             // cannot show whether anything was printed; the job number has to.
             TPrintDialog::SetExecuteHook(Cancel);
             Form1->Print1->trigger();
         }, Printed},
        {"printer setup confirmed", [] {
             TPrinterSetupDialog::SetExecuteHook(Confirm);
             Form1->PrintSetup1->trigger();
         }, "before"},
        {"printer setup cancelled", [] {
             TPrinterSetupDialog::SetExecuteHook(Cancel);
             Form1->PrintSetup1->trigger();
         }, "before"},
        {"Ctrl+P confirmed", [] {
             // Confirming this dialog only keeps the choice: no job follows and the status is left
             // alone.
             TPrintDialog::SetExecuteHook(Confirm);
             Form1->PrintDlg1->trigger();
         }, "before"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        BuildWorkedExample();
        // The window carries over from case to case. Without this reset the "Printed" text of the
        // first case would still stand when the second expects "before".
        Form1->LMDMemo1->SetText("before");
        const int lastJob = queue.LastJob();
        c.command();
        EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
        EXPECT_EQ(Status(), c.status);
        // The job number tells at once that nothing was sent, where looking for a missing PDF
        // would mean waiting for one.
        EXPECT_EQ(queue.LastJob(), lastJob) << "nothing printed";
    }
}

TEST_F(WindowPrinting, CtrlPOpensAPrintDialogWhoseChoiceTheNextPrintProposes)
{
    Form1->show();
    // A key shortcut works only in the active window, so the test waits for that before it sends
    // Ctrl+P.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    // The printer is shared by the whole process, so its copy count is put back at the end for the
    // tests that follow.
    const int copies = platform::Printer().copyCount();
    int opened = 0;
    TPrintDialog::SetExecuteHook([&opened](QPrintDialog &d) {
        ++opened;
        // The 2 set and confirmed here must come back as the value the next dialog opens with.
        d.findChild<QSpinBox *>("copies")->setValue(2);
        return Confirm(d);
    });
    QTest::keyClick(Form1, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(opened, 1);

    int proposed = 0;
    TPrintDialog::SetExecuteHook([&proposed](QPrintDialog &d) {
        proposed = d.findChild<QSpinBox *>("copies")->value();
        // Cancelled, since only the proposed number matters and two copies need not be printed.
        return Cancel(d);
    });
    Form1->Print1->trigger();
    EXPECT_EQ(proposed, 2);
    platform::Printer().setCopyCount(copies);
}

} // namespace
