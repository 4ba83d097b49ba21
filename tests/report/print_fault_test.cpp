// The print command when the system refuses, stops or loses the job: on a print server
// of the tests' own, whose queue each case spoils after the printer was chosen.
#include "platform/qt/application.h"
#include "platform/qt/lmdcontrols.h"
#include "platform/qt/printing.h"
#include "tests/report/pdf_queue.h"
#include "tests/report/private_cups.h"
#include "tests/report/window_steps.h"
#include "tests/support/program_windows.h"
#include "tests/support/qt_print.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QPrintDialog>
#include <QProcess>
#include <QSpinBox>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using platform::TPrintDialog;

const QString Queue = "Vornicle_Faulty";
const QString Printed = "Now you can Save or Close the Results file";
const QString Before = "before";

class FaultyPrinting : public testing::Test {
protected:
    void SetUp() override
    {
        platform::TApplication::SetErrorBoxHook(
            [this](const QString &, const QString &message) { errors << message; });
        windows = std::make_unique<testsupport::TProgramWindows>();
        RunWorkedExample();
        Form1->New1->trigger();
    }
    void TearDown() override
    {
        windows.reset();
        platform::TApplication::SetErrorBoxHook({});
        TPrintDialog::SetExecuteHook({});
        PrivateCups->Stop();
    }

    // A fresh print server whose one queue, Queue, is the default printer; no error yet
    // and the status line at Before.
    bool Fresh()
    {
        canceler.kill();
        canceler.waitForFinished();
        QString why;
        const bool up = PrivateCups->Start(why) && PrivateCups->AddQueue(Queue, {}, why);
        EXPECT_TRUE(up) << why.toStdString();
        errors.clear();
        Form1->LMDMemo1->SetText(Before);
        return up;
    }

    // The print command, with Spoil run once the dialog has chosen the printer.
    void Print(const std::function<void()> &spoil, int copies = 1)
    {
        TPrintDialog::SetExecuteHook([spoil, copies](QPrintDialog &d) {
            d.findChild<QSpinBox *>("copies")->setValue(copies);
            d.accept();
            spoil();
            return d.result();
        });
        Form1->Print1->trigger();
    }

    // Runs a CUPS command on the private server; a failure fails the test.
    static void Cups(const QString &program, const QStringList &arguments)
    {
        QString why;
        PrivateCups->Command(program, arguments, &why);
        EXPECT_TRUE(why.isEmpty()) << why.toStdString();
    }

    QStringList errors;
    std::unique_ptr<testsupport::TProgramWindows> windows;
    // Cancels the job of a case that needs it; ended by the next case or the test's end.
    QProcess canceler;
};

// The print command's temporary PDFs that are still there.
QStringList TemporaryPdfs()
{
    return QDir(QDir::tempPath()).entryList({"vornicle-print-*"}, QDir::Files);
}

// The state of Job once it has ended, or as it is after twenty seconds.
QString FinalState(int job)
{
    const QDeadlineTimer deadline(20000);
    QString state;
    do {
        state = PrivateCups->JobAttribute(Queue, job, "job-state");
        if (state == "completed" || state == "canceled" || state == "aborted")
            break;
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return state;
}

// Healthy queues: no error, the status message, no temporary PDF left, and the job done
// with the chosen copies.
TEST_F(FaultyPrinting, HealthyQueuesPrintWithoutAnError)
{
    const struct {
        const char *what;
        QStringList setup; // lpadmin's arguments after "-p QUEUE"
        QString pages;     // the pages the server counts
    } cases[] = {
        {"queue with a driver", {}, "2"},
        // A raw queue hands the job on as it is and counts no pages.
        {"raw queue", {"-m", "raw"}, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Fresh());
        if (!c.setup.isEmpty())
            Cups("lpadmin", QStringList{"-p", Queue} + c.setup);

        Print([] {}, 2);
        EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
        EXPECT_EQ(Status(), Printed);
        EXPECT_EQ(TemporaryPdfs(), QStringList());
        const QList<int> jobs = QueueJobs(Queue);
        ASSERT_EQ(jobs.size(), 1);
        EXPECT_EQ(FinalState(jobs[0]), "completed");
        EXPECT_EQ(PrivateCups->JobAttribute(Queue, jobs[0], "copies"), "2");
        EXPECT_EQ(PrivateCups->JobAttribute(Queue, jobs[0], "job-impressions-completed"), c.pages);
    }
}

// A job that is refused, lost or ends without a page shows the error box, writes no
// status message and leaves no temporary PDF.
TEST_F(FaultyPrinting, PrintThatPrintsNothingShowsTheError)
{
    struct Case {
        const char *what;
        std::function<void()> spoil;
        QString reason;      // part of the message after "failed: "
        bool answers = true; // the server tells of its jobs afterwards
    };
    const Case cases[] = {
        {"queue refusing jobs", [] { Cups("cupsreject", {Queue}); }, "not accepting jobs"},
        {"queue removed", [] { Cups("lpadmin", {"-x", Queue}); }, "does not exist"},
        {"scheduler stopped", [] { PrivateCups->Stop(); }, "cannot be reached", false},
        {"scheduler hung", [] { PrivateCups->Freeze(); }, "does not answer", false},
        // The print server keeps page 2 only, of a report that has one.
        {"job ending without a page", [] { Cups("lpadmin", {"-p", Queue, "-o", "page-ranges-default=2"}); },
         "stopped"},
        // The queue holds the job until someone cancels it.
        {"job canceled in the queue", [this] {
             Cups("cupsdisable", {Queue});
             canceler.start("sh", {"-c", "for i in $(seq 100); do lpstat -o " + Queue
                                             + " | grep -q . && exec cancel -a " + Queue
                                             + "; sleep 0.1; done"});
         }, "canceled"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Fresh());

        Print(c.spoil);
        EXPECT_EQ(errors.size(), 1) << "one error box";
        const QString message = errors.value(0);
        EXPECT_TRUE(message.startsWith("Printing on " + Queue + " failed: ")) << message.toStdString();
        EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
        EXPECT_EQ(Status(), Before);
        EXPECT_EQ(TemporaryPdfs(), QStringList());
        for (int job : c.answers ? QueueJobs(Queue) : QList<int>())
            EXPECT_EQ(PrivateCups->JobAttribute(Queue, job, "job-impressions-completed"), "0");
    }
}

} // namespace
