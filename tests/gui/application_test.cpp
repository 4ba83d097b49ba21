// The application object's handler dispatcher and its error box.
#include "platform/exceptions.h"
#include "platform/qt/application.h"
#include "tests/support/modal.h"
#include "tests/support/qt_print.h"

#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

using platform::Application;
using platform::TApplication;

namespace {

// Error boxes are caught by a hook and kept in Boxes as caption and text, so a failing handler
// neither opens a window nor waits for a click.
class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application->Initialize();
        Application->SetTitle("Vornicle 1.1");
        TApplication::SetErrorBoxHook([this](const QString &Caption, const QString &Message) {
            Boxes.emplace_back(Caption, Message);
        });
    }
    // The hook is static and captures this fixture, so it would outlive the object it writes to if
    // it were not emptied here.
    void TearDown() override { TApplication::SetErrorBoxHook({}); }

    std::vector<std::pair<QString, QString>> Boxes;
};

} // namespace

TEST_F(DispatcherTest, EscapingExceptionEndsTheHandlerInOneBoxKeepingEarlierSteps)
{
    struct Row {
        const char *Name;
        std::function<void()> Raise;
        const char *Shown;
    };
    const Row rows[] = {
        {"EZeroDivide", [] { throw platform::EZeroDivide(); }, "Floating point division by zero"},
        {"EInvalidOp", [] { throw platform::EInvalidOp(); }, "Invalid floating point operation"},
        {"EConvertError", [] { throw platform::EConvertError("Invalid argument to date encode"); },
         "Invalid argument to date encode"},
        {"std::runtime_error", [] { throw std::runtime_error("disk gone"); }, "disk gone"},
    };
    for (const Row &row : rows) {
        // The rows share one fixture, so boxes from the previous row must go before the count is
        // checked.
        Boxes.clear();
        int steps = 0;
        Application->Dispatch([&] {
            ++steps;
            row.Raise();
            ++steps;
        });
        // A count of 1 means that the step before the exception stays done and the one after it
        // was not reached.
        EXPECT_EQ(steps, 1) << row.Name;
        // This has to stop the test on failure, since the next lines read Boxes[0].
        ASSERT_EQ(Boxes.size(), 1u) << row.Name;
        EXPECT_EQ(Boxes[0].first, "Vornicle 1.1") << row.Name;
        EXPECT_EQ(Boxes[0].second, row.Shown) << row.Name;
    }
}

TEST_F(DispatcherTest, HandlerThatSucceedsShowsNothing)
{
    bool ran = false;
    Application->Dispatch([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(Boxes.empty());
}

TEST_F(DispatcherTest, NestedHandlerFailureLeavesTheOuterHandlerRunning)
{
    // The inner Dispatch deals with the overflow itself, so the outer handler goes on to step 2
    // and one box appears, not two.
    std::vector<int> steps;
    Application->Dispatch([&] {
        steps.push_back(1);
        Application->Dispatch([] { throw platform::EOverflow(); });
        steps.push_back(2);
    });
    EXPECT_EQ(steps, std::vector<int>({1, 2}));
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].second, "Floating point overflow");
}

// This test does without the fixture, and so without its hook, in order to see the real message
// box.
TEST(ErrorBox, IsACriticalBoxCaptionedWithTheTitleWithOneOkButton)
{
    Application->Initialize();
    Application->SetTitle("Vornicle 1.1");
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // The answer is prepared before the failure, because a modal box holds up Dispatch until
    // someone clicks it.
    testsupport::AnswerNextModal<QMessageBox>([&](QMessageBox *box) {
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    bool after = false;
    Application->Dispatch([] { throw platform::EZeroDivide(); });
    after = true;
    EXPECT_TRUE(after);
    EXPECT_EQ(caption, "Vornicle 1.1");
    EXPECT_EQ(text, "Floating point division by zero");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, 1);
}
