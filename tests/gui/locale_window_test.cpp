// The main window in a desktop session's locale: the C library's and Qt's set process-wide
// before the windows exist, as at the program's start. Numbers typed and shown with the
// locale's decimal comma, and the report's date with its century.
#include "main_window_fixture.h"

#include "platform/qt/filedialogs.h"
#include "platform/qt/printing.h"
#include "tests/report/pdf_queue.h"
#include "tests/report/worked_example.h"
#include "tests/support/process_locale.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFontMetrics>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using testsupport::TProcessLocale;

struct TSession {
    const char *locale; // as LANG spells it
    const char *initialDate; // 2003-01-01 in its short date format
};

void PrintTo(const TSession &Session, std::ostream *Out) { *Out << Session.locale; }

class LocaleWindowTest : public MainWindowTest, public testing::WithParamInterface<TSession> {
protected:
    // The locale first, then the windows, shown and activated.
    void SetUp() override
    {
        Session.emplace(GetParam().locale);
        REQUIRE_PROCESS_LOCALE(*Session, GetParam().locale);
        MainWindowTest::SetUp();
    }

    void TearDown() override
    {
        MainWindowTest::TearDown();
        platform::TSaveDialog::SetExecuteHook({});
        platform::TPrintDialog::SetExecuteHook({});
        Session.reset();
    }

    static void Run(const QString &Temperature)
    {
        TypeTemperature(Temperature);
        ClickRun();
    }
    static QString Peaks()
    {
        return Form1->Edit2->text() + ":" + Form1->Edit4->text() + " " + Form1->Edit3->text() + ":"
            + Form1->Edit5->text();
    }

    // Builds the report and saves it through the save dialog as Name; the file's bytes.
    QByteArray BuildAndSave(const QString &Name = QStringLiteral("report.txt"))
    {
        Form1->New1->trigger();
        const QString path = Folder.File(Name);
        QFile existing(path);
        EXPECT_TRUE(existing.open(QIODevice::WriteOnly)); // the dialog takes existing files only
        existing.close();
        platform::TSaveDialog::SetExecuteHook([path](QFileDialog &Dialog) {
            Dialog.selectFile(path);
            return int(QDialog::Accepted);
        });
        Form1->SaveAs1->trigger();
        QFile saved(path);
        return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
    }

    std::optional<TProcessLocale> Session;
};

class CommaLocaleWindow : public LocaleWindowTest {};

// 2003-01-01 12:33:40.495: the luminosity with one decimal comma, read back by Run.
TEST_P(CommaLocaleWindow, LuminosityShowsOneCommaAndRunReadsItBack)
{
    EXPECT_EQ(Form1->Edit14->text().toStdString(), "2,26749147808759");
    // Read back as 0, the luminosity would add its lowest band's score: "Sufficient".
    Form1->DateTimePicker1->setDate(QDate(2003, 1, 10));
    Form1->ComboBox1->setEditText("High");
    Run("68");
    EXPECT_EQ(Status(), "Process completed");
    EXPECT_EQ(Form1->Edit6->text().toStdString(), "Low");
    EXPECT_TRUE(ErrorBoxes.empty());
}

TEST_P(CommaLocaleWindow, TemperaturesTypedWithTheComma)
{
    const struct {
        const char *typed;
        const char *peaks; // empty: refused
    } cases[] = {
        {"68", "9:1 18:15"},
        {"68,5", "8:53 18:24"},
        {"59,75", "13:33 13:44"},
        {"32,01", "0:0 0:0"},
        {"68.5", ""},         // the other separator
        {"32", ""},
    };
    for (const auto &c : cases) {
        ClickClear();
        Run(QString::fromLatin1(c.typed));
        if (*c.peaks == '\0') {
            EXPECT_EQ(Status().toStdString(), "Water Temperature must be above 32°F") << c.typed;
            EXPECT_EQ(Form1->Edit15->text(), "0") << c.typed;
        } else {
            EXPECT_EQ(Status().toStdString(), "Process completed") << c.typed;
            EXPECT_EQ(Peaks().toStdString(), c.peaks) << c.typed;
        }
    }
    EXPECT_TRUE(ErrorBoxes.empty());
}

TEST_P(CommaLocaleWindow, SavedReportCarriesThePeaksAndTheFullDate)
{
    Run("68");
    ASSERT_EQ(Peaks(), "9:1 18:15");
    EXPECT_EQ(Form1->DateTimePicker1->text().toStdString(), GetParam().initialDate);
    const std::string file = BuildAndSave().toStdString();
    EXPECT_EQ(file, std::string("Created with Vornicle 1.1.3\r\n"
                               "**********************************\r\n"
                               "Water Temperature:       68\r\n"
                               "Date:                    ")
                        + GetParam().initialDate
                        + "\r\n"
                          "Water Height:            Unknown\r\n"
                          "Weather Tendency:        Unknown\r\n"
                          "Morning Peak:            9:1\r\n"
                          "Evening Peak 1:          18:15\r\n"
                          "Overall fishing quality: Low\r\n");
    EXPECT_TRUE(ErrorBoxes.empty());
}

std::string LocaleName(const testing::TestParamInfo<TSession> &Info)
{
    return std::string(Info.param.locale).substr(0, 5);
}

INSTANTIATE_TEST_SUITE_P(Locales, CommaLocaleWindow,
                         testing::Values(TSession{"de_DE.UTF-8", "01.01.2003"}, TSession{"tr_TR.UTF-8", "1.01.2003"}),
                         LocaleName);

class UsLocaleWindow : public LocaleWindowTest {};

// The worked example: the picker's date and the report's are one text, with its century.
TEST_P(UsLocaleWindow, ReportDateIsThePickersWithItsCentury)
{
    Form1->DateTimePicker1->setDate(QDate(2003, 6, 14));
    Form1->ComboBox1->setEditText("Medium");
    Form1->ComboBox2->setEditText("Stable");
    Run("68");
    EXPECT_EQ(Form1->DateTimePicker1->text().toStdString(), "6/14/2003");
    const std::string file = BuildAndSave().toStdString();
    EXPECT_EQ(file, WorkedExampleFile.toStdString());
    EXPECT_EQ(file.size(), 289u);
    EXPECT_TRUE(Form1->Editor->toPlainText().contains("\nDate:                    6/14/2003\n"));

    Form1->DateTimePicker1->setDate(QDate(1903, 6, 14));
    Form1->New1->trigger();
    EXPECT_TRUE(Form1->Editor->toPlainText().contains("\nDate:                    6/14/1903\n"))
        << Form1->Editor->toPlainText().toStdString();
    EXPECT_TRUE(ErrorBoxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Locales, UsLocaleWindow, testing::Values(TSession{"en_US.UTF-8", "1/1/2003"}), LocaleName);

class PrintWindow : public LocaleWindowTest {};

// Printed through the real queue in the session's locale: the report as the view holds it,
// its date with the century.
TEST_P(PrintWindow, PrintsTheReportWithTheFullDate)
{
    PdfQueue queue;
    QString why;
    if (!PdfQueue::Find(queue, why))
        GTEST_SKIP() << "printing needs the PDF queue: " << why.toStdString();
    Run("68");
    // Saved first: the file's name titles the job, and tells its PDF from those of other
    // programs that print to the same queue meanwhile.
    const QString title = QStringLiteral("vornicle-locale-%1-%2")
                              .arg(QCoreApplication::applicationPid())
                              .arg(QString::fromLatin1(GetParam().locale).left(5));
    BuildAndSave(title + ".txt");
    const QStringList view = Form1->Editor->toPlainText().split('\n');
    ASSERT_EQ(view.size(), 9);
    EXPECT_EQ(view[3].toStdString(), std::string("Date:                    ") + GetParam().initialDate);

    const QStringList before = queue.Files();
    platform::TPrintDialog::SetExecuteHook([](QPrintDialog &Dialog) {
        Dialog.accept();
        return Dialog.result();
    });
    Form1->Print1->trigger();
    EXPECT_TRUE(ErrorBoxes.empty()) << ErrorBoxes.front().second.toStdString();
    // Taken once it is written whole: its page count can be read.
    QString pdf;
    for (QDeadlineTimer deadline(60000); pdf.isEmpty() && !deadline.hasExpired(); QThread::msleep(100))
        for (const QString &name : queue.Files())
            if (!before.contains(name) && name.contains(title)
                && PdfInfo(QDir(queue.Folder).filePath(name), "Pages") == "1")
                pdf = QDir(queue.Folder).filePath(name);
    ASSERT_FALSE(pdf.isEmpty()) << "no one-page PDF titled " << title.toStdString() << " within 60 s";
    EXPECT_EQ(PrintedLines(pdf), Simplified(view));
    if (!HasFailure())
        QFile::remove(pdf);
}

INSTANTIATE_TEST_SUITE_P(Locales, PrintWindow,
                         testing::Values(TSession{"de_DE.UTF-8", "01.01.2003"}, TSession{"tr_TR.UTF-8", "1.01.2003"},
                                         TSession{"en_US.UTF-8", "1/1/2003"}),
                         LocaleName);

// The widest day of the picker's format, as its font draws it.
struct TWidestDate {
    QString text;
    int width = 0;
};

// The picker's own line edit, which draws its text.
QLineEdit *DateField(const platform::TDateTimePicker &Picker)
{
    return Picker.findChild<QLineEdit *>();
}

TWidestDate WidestDate(const platform::TDateTimePicker &Picker)
{
    const QFontMetrics metrics(DateField(Picker)->font());
    TWidestDate widest;
    // Every day and month, in a leap year, and the widest years.
    for (QDate day(2000, 1, 1); day.year() == 2000; day = day.addDays(1)) {
        for (const int year : {2000, 2003, 1888, 9999}) {
            const QString text = Picker.locale().toString(QDate(year, day.month(), day.day()), Picker.displayFormat());
            const int width = metrics.horizontalAdvance(text);
            if (width > widest.width)
                widest = {text, width};
        }
    }
    return widest;
}

class PickerWindow : public LocaleWindowTest {};

// The whole date shows beside the drop-down button, the widest day and month too.
TEST_P(PickerWindow, ShowsTheWholeDate)
{
    platform::TDateTimePicker *picker = Form1->DateTimePicker1;
    ASSERT_EQ(picker->size(), QSize(89, 21));
    const TWidestDate widest = WidestDate(*picker);
    // A line edit keeps a margin of 2 pixels inside its contents on either side.
    const QLineEdit *field = DateField(*picker);
    const QMargins margins = field->textMargins();
    const int room = field->contentsRect().width() - margins.left() - margins.right() - 4;
    EXPECT_LE(widest.width, room) << GetParam().locale << ": \"" << widest.text.toStdString() << "\"";
    picker->setDate(picker->locale().toDate(widest.text, picker->displayFormat()));
    EXPECT_EQ(picker->text(), widest.text);
}

INSTANTIATE_TEST_SUITE_P(Locales, PickerWindow,
                         testing::Values(TSession{"C", "1 Jan 2003"}, TSession{"en_US.UTF-8", "1/1/2003"},
                                         TSession{"de_DE.UTF-8", "01.01.2003"}),
                         LocaleName);

} // namespace
