// Saving the report through the save dialog over a FIFO or a device: the error box says so,
// the entry stays as it was, the window keeps its status line and goes on.
#include "platform/qt/application.h"
#include "platform/qt/dates.h"
#include "platform/qt/lmdcontrols.h"
#include "tests/report/window_steps.h"
#include "tests/support/modal.h"
#include "tests/support/program_windows.h"
#include "tests/support/qt_print.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

using testsupport::AnswerNextModal;

// The word struct is needed, as stat names a function too. lstat looks at the entry itself and not
// at a link's target; if it fails the result stays zero, which no existing FIFO or device would
// equal.
struct stat StatOf(const QString &path)
{
    struct stat s {};
    ::lstat(QFile::encodeName(path).constData(), &s);
    return s;
}

TEST(SaveDialogOverSpecialEntry, ShowsTheErrorAndLeavesTheEntry)
{
    const struct {
        const char *what;
        mode_t kind;
    } cases[] = {{"FIFO", S_IFIFO | 0600}, {"null device", S_IFCHR | 0666}};
    for (const auto &c : cases) {
        QTemporaryDir folder;
        const QString target = folder.filePath("pipe.txt");
        // The device number counts only for the character device; for a FIFO mknod ignores it.
        // Making a device takes privileges, so an ordinary user tries only the FIFO.
        if (::mknod(QFile::encodeName(target).constData(), c.kind, makedev(1, 3)) != 0) {
            std::cout << "this user cannot make a " << c.what << "; not tried\n";
            continue;
        }
        // Taken from the disk because the umask may have cut the mode asked for.
        const struct stat before = StatOf(target);

        QStringList errors;
        platform::TApplication::SetErrorBoxHook(
            [&errors](const QString &, const QString &message) { errors << message; });
        platform::SetShortDateFormat("M/d/yyyy");
        testsupport::TProgramWindows windows;
        RunWorkedExample();
        Form1->New1->trigger();
        Form1->LMDMemo1->SetText("before");

        // The name typed and Enter, then Yes to the question whether to replace it.
        const QString dir = folder.path();
        // Both answers are arranged ahead of time, since trigger() returns only when the modal
        // dialogs are closed. The one for the question is set inside the first, before the Enter
        // key that raises the question.
        AnswerNextModal<QFileDialog>([dir](QFileDialog *d) {
            AnswerNextModal<QMessageBox>([](QMessageBox *question) {
                if (QAbstractButton *yes = question->button(QMessageBox::Yes))
                    yes->click();
            });
            d->setDirectory(dir);
            auto *name = d->findChild<QLineEdit *>("fileNameEdit");
            name->setText("pipe.txt");
            QTest::keyClick(name, Qt::Key_Return);
        });
        Form1->SaveAs1->trigger();
        // The hook refers to this round's errors list, so it is taken off before the list goes
        // away.
        platform::TApplication::SetErrorBoxHook({});

        EXPECT_EQ(errors, QStringList{"Cannot create file " + target}) << c.what;
        const struct stat after = StatOf(target);
        EXPECT_EQ(after.st_mode, before.st_mode) << c.what;
        // The mode alone would not notice a new entry of the same kind; the inode does.
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what << " replaced";
        // The title takes the chosen name although the save failed.
        EXPECT_EQ(Form1->windowTitle(), "pipe.txt") << c.what;
        EXPECT_EQ(Status(), "before") << c.what;
        EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{"pipe.txt"})
            << c.what << ": no temporary left";
    }
}

} // namespace
