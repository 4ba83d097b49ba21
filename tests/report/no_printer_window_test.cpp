// The main window's print commands when the system has no printer at all.
#include "platform/qt/application.h"
#include "platform/qt/lmdcontrols.h"
#include "tests/report/counted_print_dialogs.h"
#include "tests/support/program_windows.h"


#include <gtest/gtest.h>

namespace {

TEST(NoPrinterWindow, PrintCommandsShowTheErrorAndWriteNoMessage)
{
    struct Case {
        const char *what;
        // A function, not a QAction pointer, because the table is built before the windows are:
        // Form1 is read only when the loop calls it.
        QAction *(*item)();
    };
    const Case cases[] = {
        {"print", [] { return Form1->Print1; }},
        {"printer setup", [] { return Form1->PrintSetup1; }},
        {"Ctrl+P", [] { return Form1->PrintDlg1; }},
    };
    QStringList errors;
    // The hook takes the place of the error box and holds a reference to errors, so it is cleared
    // at the end, before that list goes out of scope.
    platform::TApplication::SetErrorBoxHook(
        [&errors](const QString &, const QString &message) { errors << message; });
    TCountedPrintDialogs dialogs;
    testsupport::TProgramWindows windows;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        // Known text in the memo shows whether a command wrote anything there.
        Form1->LMDMemo1->SetText("before");
        c.item()->trigger();
        EXPECT_EQ(errors, QStringList{"There is no default printer currently selected"});
        EXPECT_EQ(Form1->LMDMemo1->Text(), "before");
    }
    EXPECT_EQ(dialogs.Opened, 0);
    platform::TApplication::SetErrorBoxHook({});
}

} // namespace
