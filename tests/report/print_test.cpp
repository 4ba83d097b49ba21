// Printing through the real PDF queue, and the print and printer setup dialogs.
#include "app/report.h"
#include "platform/qt/printing.h"
#include "tests/support/modal.h"
#include "tests/support/qt_print.h"
#include "tests/report/worked_example.h"
#include "tests/report/pdf_queue.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using testsupport::AnswerNextModal;

using platform::Printer;
using platform::PrintText;
using platform::TPrintDialog;
using platform::TPrinterSetupDialog;

// The window's font: 12 pixels high at 96 pixels per inch.
QFont WindowFont()
{
    QFont font("Sans Serif");
    // In pixels on purpose: printing has to turn this into a physical size, 12 / 96 inch or 9
    // points, whatever the printer's resolution.
    font.setPixelSize(12);
    return font;
}

// Gives each test the real queue and a Print helper that goes from text to the finished PDF.
// Without a queue the tests are skipped, not failed.
class Printing : public testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        // A skip here keeps the test body from running, but TearDown still runs; with nothing
        // received it has no file to delete.
        if (!PdfQueue::Find(queue, why))
            GTEST_SKIP() << "printing tests need the PDF queue: " << why.toStdString();
    }
    void TearDown() override
    {
        if (!HasFailure()) // a failed test leaves its PDFs to look at
            queue.RemoveReceived();
        // The hooks belong to the dialog classes, not to this fixture, so one left set would
        // answer the dialogs of later tests.
        TPrintDialog::SetExecuteHook({});
        TPrinterSetupDialog::SetExecuteHook({});
    }

    // Prints Text titled Title and returns the PDF that the queue made of it.
    QString Print(const QString &title, const QString &text)
    {
        // Has to be taken before printing; a PDF already in this list would never count as new.
        const QStringList before = queue.Files();
        PrintText(Printer(), title, text, WindowFont());
        const QString pdf = queue.WaitForNew(before, title);
        // A failed expectation does not leave the function, so the callers check for an empty path
        // themselves before they read the PDF.
        EXPECT_FALSE(pdf.isEmpty()) << "no PDF in " << queue.Folder.toStdString();
        return pdf;
    }

    PdfQueue queue;
};

const QStringList WorkedExample = ResultsReport(WorkedExampleFields());

// The title is a whole path with a blank. The PDF keeps it unchanged, while the name of the file
// holds "june_report".
TEST_F(Printing, ReportPrintsAsOneJobTitledWithTheFileName)
{
    const QString title = "/home/angler/june report.txt";
    const QString pdf = Print(title, WorkedExample.join('\n'));
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
    EXPECT_EQ(PdfInfo(pdf, "Title"), "(" + title + ")");
    EXPECT_TRUE(pdf.contains("june_report")) << pdf.toStdString();
    // PrintedLines drops blank lines and Simplified keeps them, so the two are equal only while
    // the report has no blank line.
    EXPECT_EQ(PrintedLines(pdf), Simplified(WorkedExample));
}

// With no title, the wait looks for "()", so the job must carry an empty title and not a made-up
// one.
TEST_F(Printing, EmptyTextWithoutTitleGivesOneEmptyPage)
{
    const QString pdf = Print("", "");
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
    EXPECT_TRUE(PrintedLines(pdf).isEmpty());
}

TEST_F(Printing, StartsAtTheTopLeftOfThePrintableAreaInTheWindowFontSize)
{
    const QString pdf = Print("placement.txt", WorkedExample.join('\n'));
    ASSERT_FALSE(pdf.isEmpty());
    // <word xMin="..." yMin="..." xMax="..." yMax="...">Created</word>, in points.
    const QString boxes = CommandOutput("pdftotext", {"-bbox", pdf, "-"});
    // Captures the left, top and bottom of the first "Created"; the right edge is matched but not
    // kept.
    const QRegularExpressionMatch first = QRegularExpression(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Created</word>")
        .match(boxes);
    ASSERT_TRUE(first.hasMatch()) << boxes.left(600).toStdString();
    const QMarginsF margins = Printer().pageLayout().minimumMargins();
    // Anything but points is taken as millimetres: a margin of 5 mm becomes 5 * 72 / 25.4, about
    // 14.2 points.
    const double toPoints = Printer().pageLayout().units() == QPageLayout::Point ? 1.0 : 72.0 / 25.4;
    const double left = first.captured(1).toDouble(), top = first.captured(2).toDouble();
    const double height = first.captured(3).toDouble() - top;
    static constexpr double Slack = 6; // points: the glyph box inside its line
    EXPECT_NEAR(left, margins.left() * toPoints, Slack);
    EXPECT_NEAR(top, margins.top() * toPoints, Slack);
    // The range around 9 points leaves room for the font's own box height, yet catches pixels
    // taken as printer dots: 12 dots at 600 per inch would be only 1.44 points.
    EXPECT_GT(height, 6.0) << "12 screen pixels are 9 points";
    EXPECT_LT(height, 14.0);
}

// At 9 points a line, 150 lines need at least 1350 points, more than the 842 of an A4 page.
TEST_F(Printing, TextLongerThanAPageGoesOnToNewPagesWithEveryLineOnce)
{
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QString("Line %1").arg(i, 3, 10, QChar('0'));
    // The check for exactly one more job holds only while nobody else prints on this server.
    const int lastJob = queue.LastJob();
    const QString pdf = Print("long.txt", lines.join('\n'));
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(queue.LastJob(), lastJob + 1) << "one job";
    EXPECT_GE(PdfInfo(pdf, "Pages").toInt(), 2);
    QStringList printed = PrintedLines(pdf);
    EXPECT_EQ(printed, lines);
}

TEST_F(Printing, LineWiderThanThePageIsWrappedNotCut)
{
    QString wide;
    for (int i = 0; i < 40; ++i)
        wide += QString("W%1-").arg(i, 2, 10, QChar('0'));
    // 25 characters of words, then 2 * 160 without a blank, so breaking at blanks alone cannot
    // make the line fit.
    wide = "Overall fishing quality: " + wide.repeated(2);
    const QString pdf = Print("wide.txt", wide);
    ASSERT_FALSE(pdf.isEmpty());
    QString printed = PdfText(pdf);
    // Where the line wraps depends on the font and the page, so blanks and line ends are removed
    // from both sides before comparing.
    printed.remove(QRegularExpression("\\s"));
    QString expected = wide;
    expected.remove(QRegularExpression("\\s"));
    EXPECT_EQ(printed, expected);
}

// The copies spin box of Qt's print dialog.
QSpinBox *Copies(QPrintDialog &dialog)
{
    // Found by the object name that Qt gives the box; null when the dialog has no such child.
    return dialog.findChild<QSpinBox *>("copies");
}

// The controls of a shown dialog that the user can reach: visible and enabled, each as
// "objectName: text", with a combo box's items joined by "|" and "(spin box)" or
// "(line edit)" for the text of those.
QStringList ReachableControls(QWidget *dialog)
{
    QStringList controls;
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        // Controls on a tab that is not in front are not visible, which is why the caller shows
        // the tabs one by one.
        if (!w->isVisible() || !w->isEnabled())
            continue;
        // A spin box contains a line edit of its own. That inner one is left out, or the copies
        // box would also appear as a "(line edit)".
        QString text;
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->text();
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < combo->count(); ++i)
                text += (i ? "|" : "") + combo->itemText(i);
        else if (qobject_cast<QAbstractSpinBox *>(w))
            text = "(spin box)";
        else if (qobject_cast<QLineEdit *>(w) && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            text = "(line edit)";
        else
            continue;
        controls << w->objectName() + ": " + text;
    }
    return controls;
}

// Both dialogs as the user meets them, their options opened ("Options >>") and each of
// their tabs shown in turn: the copies, but no page range, odd or even pages, current
// page, selection or output file.
TEST_F(Printing, ShownDialogsOfferNoPagesSelectionOrFile)
{
    const struct {
        const char *what;
        bool (*execute)();
    } dialogs[] = {
        {"print", [] { return TPrintDialog().Execute(); }},
        {"printer setup", [] { return TPrinterSetupDialog().Execute(); }},
    };
    for (const auto &dialog : dialogs) {
        SCOPED_TRACE(dialog.what);
        QStringList controls;
        // Set up before the dialog is executed, because that call returns only with the dialog's
        // answer.
        AnswerNextModal<QPrintDialog>([&controls](QPrintDialog *d) {
            for (QPushButton *button : d->findChildren<QPushButton *>())
                if (button->text().contains("Options"))
                    button->click();
            // Lets the opened options be laid out and shown before visibility is asked.
            QApplication::processEvents();
            controls = ReachableControls(d);
            for (QTabWidget *tabs : d->findChildren<QTabWidget *>())
                for (int i = 0; i < tabs->count(); ++i) {
                    // Each tab adds only entries not seen yet, so controls outside the tabs are
                    // listed once.
                    tabs->setCurrentIndex(i);
                    QApplication::processEvents();
                    for (const QString &control : ReachableControls(d))
                        if (!controls.contains(control))
                            controls << control;
                }
            d->reject();
        });
        EXPECT_FALSE(dialog.execute());
        // Also guards the checks below, which would pass on an empty list if the options had never
        // opened.
        EXPECT_TRUE(controls.contains("copies: (spin box)")) << "options shown: " << controls.join(", ").toStdString();
        // Searched in the whole entry, so an object name can give a control away as well as its
        // text.
        static const QRegularExpression Offered("page|from|selection|file|\\(line edit\\)",
                                                QRegularExpression::CaseInsensitiveOption);
        for (const QString &control : controls) {
            EXPECT_FALSE(control.contains(Offered)) << control.toStdString();
            if (control.endsWith("(spin box)")) {
                EXPECT_EQ(control, "copies: (spin box)");
            }
        }
    }
}

TEST_F(Printing, ShownPrintDialogListsThePrintersButNoFile)
{
    QStringList choices;
    AnswerNextModal<QPrintDialog>([&choices](QPrintDialog *d) {
        auto *printers = d->findChild<QComboBox *>("printers");
        // Without a printer box the list stays empty, and the check for the queue's name then
        // fails instead of the test crashing.
        for (int i = 0; printers && i < printers->count(); ++i)
            choices << printers->itemText(i);
        d->reject();
    });
    EXPECT_FALSE(TPrintDialog().Execute());
    EXPECT_TRUE(choices.contains(queue.Printer)) << choices.join(", ").toStdString();
    for (const QString &choice : choices)
        EXPECT_FALSE(choice.contains("File", Qt::CaseInsensitive)) << choice.toStdString();
}

TEST_F(Printing, PrinterSetupIsTitledPrintSetupAndConfirmsWithOk)
{
    QString title, confirm;
    AnswerNextModal<QPrintDialog>([&title, &confirm](QPrintDialog *d) {
        title = d->windowTitle();
        // A box without an OK button returns null and is passed over.
        for (QDialogButtonBox *box : d->findChildren<QDialogButtonBox *>())
            if (QPushButton *ok = box->button(QDialogButtonBox::Ok))
                confirm = ok->text();
        d->accept();
    });
    EXPECT_TRUE(TPrinterSetupDialog().Execute());
    EXPECT_EQ(title, "Print Setup");
    EXPECT_EQ(confirm, "OK");
}

TEST_F(Printing, ConfirmedSetupIsWhatTheNextPrintDialogProposes)
{
    // Both dialogs work on the one shared Printer, so its copy count is kept here and put back at
    // the end.
    const int before = Printer().copyCount();
    TPrinterSetupDialog::SetExecuteHook([](QPrintDialog &d) {
        Copies(d)->setValue(3);
        d.accept();
        return d.result();
    });
    // Stops here if the setup was not confirmed, since the next dialog would then have nothing to
    // propose.
    ASSERT_TRUE(TPrinterSetupDialog().Execute());
    EXPECT_EQ(Printer().copyCount(), 3);

    // Stays 0 if the hook never runs, which cannot be mistaken for the expected 3.
    int proposed = 0;
    TPrintDialog::SetExecuteHook([&proposed](QPrintDialog &d) {
        proposed = Copies(d)->value();
        d.reject();
        return d.result();
    });
    EXPECT_FALSE(TPrintDialog().Execute());
    EXPECT_EQ(proposed, 3);
    // Otherwise later tests would print three copies.
    Printer().setCopyCount(before);
}

TEST_F(Printing, CancelledSetupChangesNothing)
{
    const int before = Printer().copyCount();
    const QString printer = Printer().printerName();
    TPrinterSetupDialog::SetExecuteHook([](QPrintDialog &d) {
        // Changed before the dialog is rejected, so the test would notice a setup that applies its
        // values without waiting for OK.
        Copies(d)->setValue(5);
        d.reject();
        return d.result();
    });
    EXPECT_FALSE(TPrinterSetupDialog().Execute());
    // Compared with the values from before the dialog, so the test does not depend on the
    // printer's defaults.
    EXPECT_EQ(Printer().copyCount(), before);
    EXPECT_EQ(Printer().printerName(), printer);
}

} // namespace
