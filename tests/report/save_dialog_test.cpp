// The save dialog: its settings, new names, the question before a file is replaced.
#include "platform/qt/filedialogs.h"
#include "tests/support/modal.h"
#include "tests/support/qt_print.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::AnswerNextModal;

using platform::TSaveDialog;

// The settings of the report's save dialog in the main window.
TSaveDialog ReportSaveDialog()
{
    TSaveDialog dialog;
    // Given with its dot, as the main window does it; Qt's dialog is expected to get the suffix as
    // "txt", without it.
    dialog.DefaultExt = ".txt";
    dialog.Filter = "Plain text files (*.txt)|*.txt";
    return dialog;
}

// Enters a name the way a user would, so that Return goes through the dialog's own checks. If the
// name exists, Return opens the question about replacing, and this call comes back only after that
// has been answered.
void TypeName(QFileDialog *dialog, const QString &name)
{
    // Found by the object name that Qt's own dialog uses; a native dialog would have no such
    // child.
    auto *edit = dialog->findChild<QLineEdit *>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    // The dialog may already propose a name, and the typed one would be added to it.
    edit->clear();
    QTest::keyClicks(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
}

void Touch(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Tests drive the dialog in two ways: a hook that gets the dialog instead of showing it, or
// AnswerNextModal, which acts on the dialog really shown. The hook is static and often refers to a
// test's local variables, so TearDown has to take it out.
class SaveDialog : public testing::Test {
protected:
    void TearDown() override { TSaveDialog::SetExecuteHook({}); }
    QTemporaryDir folder;
};

TEST_F(SaveDialog, IsQtsOwnSaveDialogForTextFilesThatConfirmsReplacing)
{
    bool ran = false;
    TSaveDialog::SetExecuteHook([&ran](QFileDialog &d) {
        ran = true;
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(d.fileMode(), QFileDialog::AnyFile);
        EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_FALSE(d.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_FALSE(d.testOption(QFileDialog::ReadOnly));
        EXPECT_EQ(d.nameFilters(), QStringList{"Plain text files (*.txt)"});
        EXPECT_EQ(d.defaultSuffix(), "txt");
        // The returned value stands for the user's answer, so Execute gives false here.
        return int(QDialog::Rejected);
    });
    TSaveDialog dialog = ReportSaveDialog();
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(ran);
}

TEST_F(SaveDialog, FilterPairsBecomeNameFilters)
{
    struct Case {
        QString filter;
        QStringList nameFilters;
    };
    // A filter is a row of label|patterns pairs. Semicolons between patterns become blanks, and
    // the patterns are added in parentheses unless the label already shows them, as in the first
    // case.
    const Case cases[] = {
        {"Plain text files (*.txt)|*.txt", {"Plain text files (*.txt)"}},
        {"Text|*.txt", {"Text (*.txt)"}},
        {"Text|*.txt;*.log|All files|*", {"Text (*.txt *.log)", "All files (*)"}},
    };
    for (const Case &c : cases) {
        QStringList seen;
        // Set anew in each round: the former hook refers to a variable of a round that has ended.
        TSaveDialog::SetExecuteHook([&seen](QFileDialog &d) {
            seen = d.nameFilters();
            return int(QDialog::Rejected);
        });
        TSaveDialog dialog;
        dialog.Filter = c.filter;
        dialog.Execute();
        EXPECT_EQ(seen, c.nameFilters) << c.filter.toStdString();
    }
}

TEST_F(SaveDialog, AcceptsANewNameAndAddsTheExtension)
{
    const QString dir = folder.path();
    // Arranged before Execute, which does not return until the dialog has been closed.
    AnswerNextModal<QFileDialog>([dir](QFileDialog *d) {
        d->setDirectory(dir);
        TypeName(d, "fresh");
    });
    TSaveDialog dialog = ReportSaveDialog();
    ASSERT_TRUE(dialog.Execute());
    // "fresh" was typed without an extension, so the ".txt" comes from DefaultExt.
    EXPECT_EQ(dialog.FileName, folder.filePath("fresh.txt"));
    EXPECT_FALSE(QFile::exists(dialog.FileName)) << "the dialog writes nothing";
}

TEST_F(SaveDialog, AsksBeforeReplacingAndYesConfirms)
{
    const QString existing = folder.filePath("old.txt");
    Touch(existing, "old\r\n");
    const QString dir = folder.path();
    QString question;
    AnswerNextModal<QFileDialog>([dir, &question](QFileDialog *d) {
        // The answer to the question has to be in place before the name is typed, since the Return
        // key inside TypeName opens the question and waits for it.
        AnswerNextModal<QMessageBox>([&question](QMessageBox *box) {
            question = box->text();
            box->button(QMessageBox::Yes)->click();
        });
        d->setDirectory(dir);
        TypeName(d, "old");
    });
    TSaveDialog dialog = ReportSaveDialog();
    ASSERT_TRUE(dialog.Execute());
    // The name was typed as "old", so the question arises only if the extension is added before
    // the dialog looks for an existing file.
    EXPECT_EQ(dialog.FileName, existing);
    EXPECT_TRUE(question.contains("old.txt")) << question.toStdString();
}

TEST_F(SaveDialog, NoToTheQuestionKeepsTheDialogOpenAndCancelChangesNothing)
{
    Touch(folder.filePath("old.txt"), "old\r\n");
    const QString dir = folder.path();
    bool stayedOpen = false;
    AnswerNextModal<QFileDialog>([dir, &stayedOpen](QFileDialog *d) {
        // Three steps are nested in the order they happen: the file dialog opens, the question
        // appears over it, and after No the same file dialog is modal again. Each step arranges
        // the next before it lets go, as there is no other moment to do so.
        AnswerNextModal<QMessageBox>([d, &stayedOpen](QMessageBox *box) {
            box->button(QMessageBox::No)->click();
            // Back in the file dialog once the question has gone.
            AnswerNextModal<QFileDialog>([d, &stayedOpen](QFileDialog *again) {
                stayedOpen = again == d && again->isVisible();
                again->reject();
            });
        });
        d->setDirectory(dir);
        TypeName(d, "old");
    });
    TSaveDialog dialog = ReportSaveDialog();
    // A path that differs from both the folder and the typed name, so that any change made by a
    // cancelled dialog shows.
    dialog.FileName = "/somewhere/before.txt";
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dialog.FileName, "/somewhere/before.txt");
}

TEST_F(SaveDialog, ProposesTheLastFileInItsFolder)
{
    const QString last = folder.filePath("last.txt");
    Touch(last, "x");
    QString shownFolder, shownName;
    AnswerNextModal<QFileDialog>([&shownFolder, &shownName](QFileDialog *d) {
        // The one path in FileName must reach the dialog as two parts, the folder it opens in and
        // the bare name in the edit.
        shownFolder = d->directory().absolutePath();
        shownName = d->findChild<QLineEdit *>("fileNameEdit")->text();
        d->reject();
    });
    TSaveDialog dialog = ReportSaveDialog();
    dialog.FileName = last;
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(shownFolder, folder.path());
    EXPECT_EQ(shownName, "last.txt");
    EXPECT_EQ(dialog.FileName, last);
}

TEST_F(SaveDialog, ConfirmedThroughTheSeamGivesTheFullPath)
{
    const QString dir = folder.path();
    // The hook selects a bare name and answers Accepted; FileName must then hold the folder joined
    // with it.
    TSaveDialog::SetExecuteHook([dir](QFileDialog &d) {
        d.setDirectory(dir);
        d.selectFile("chosen.txt");
        return int(QDialog::Accepted);
    });
    TSaveDialog dialog = ReportSaveDialog();
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, folder.filePath("chosen.txt"));
}

} // namespace
