// Without any printer, the print and printer setup dialogs refuse before they open.
#include "platform/exceptions.h"
#include "platform/qt/printing.h"
#include "tests/report/counted_print_dialogs.h"

#include <QFont>
#include <QPrinter>
#include <QPrinterInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::Exception;

// Turns the outcome of an action into text, so a test can compare it in one line: the message of a
// platform exception, or "no error". An exception of another type is not caught here and fails the
// test.
std::string Failure(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Exception &e) {
        return e.Message();
    }
    return "no error";
}

const std::string NoDefaultPrinter = "There is no default printer currently selected";

// The other tests rely on this; with a printer present their failures would mean something else.
TEST(NoPrinter, TheSystemOffersNone)
{
    EXPECT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty());
    EXPECT_TRUE(QPrinterInfo::defaultPrinterName().isEmpty());
}

TEST(NoPrinter, CurrentPrinterIsRefused)
{
    EXPECT_EQ(Failure([] { platform::Printer(); }), NoDefaultPrinter);
}

TEST(NoPrinter, DialogsFailBeforeTheyOpen)
{
    // The hooks would count any dialog that got as far as running, so zero shows the error came
    // first.
    TCountedPrintDialogs dialogs;
    EXPECT_EQ(Failure([] { platform::TPrintDialog().Execute(); }), NoDefaultPrinter);
    EXPECT_EQ(Failure([] { platform::TPrinterSetupDialog().Execute(); }), NoDefaultPrinter);
    EXPECT_EQ(dialogs.Opened, 0);
}

// A printer chosen by name gives a different message from a missing default.
TEST(NoPrinter, PrintingOnAPrinterThatIsNotThereFails)
{
    QPrinter ghost;
    ghost.setPrinterName("Vornicle_Gone");
    EXPECT_EQ(Failure([&ghost] { platform::PrintText(ghost, "report.txt", "text", QFont()); }),
              "Printer selected is not valid");
}

} // namespace
