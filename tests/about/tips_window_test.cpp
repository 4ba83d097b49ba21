// The tips dialog as the main window opens it: at start-up by the marker file, from the
// "&Tips" menu item, and its "No Startup Tips" button.
#include "about_fixture.h"

#include "platform/qt/controls.h"
#include "platform/qt/lmdcontrols.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>

using platform::TLMDTipForm;
using testsupport::AnswerNextModal;

namespace {

// Tests the tips dialog as part of the whole program, with the marker file in a scratch working
// directory deciding whether start-up opens it. Tests of start-up place the marker and register an
// answer or a watch before calling Start, because the dialog appears while Start is running. The
// others call Start first and open the dialog from the menu. The scratch directory outlasts the
// windows, so a test can reset Windows and start again to see what the previous run left on disk.
const QStringList FirstSixTips = {
    "Vornicle work for most types of fresh Water and is best suited for fishing Bass and Pike",
    "Pick the Date when you are going to fish and insert the approximate water Temperature then "
    "press \"Run\". Vornicle will calculate the morning and evening activity peaks for that day "
    "along with the overall goodness of that particular fishing day. ",
    "You can insert otionally the Water Height. This will give Vornicle the ability to calculate "
    "more accurare results.",
    "If the peaks don't show this means that Vornicle is not able to calculate peaks for that "
    "Temperature or that the peaks fall in the middle of the night !",
    "For more Help please read Documentation and Tutorial. Online Help is provided by an online "
    "support Forum and live online Chat. You will find shortcuts in the Help Menu.",
    "If you want to print or save the results choose from the \"File\" Menu the Option \"Build "
    "Results File\" and then \"Print Results File\" or \"Save Results File\"",
};
// The six texts above plus a seventh, which is checked only for not being blank.
constexpr int TipCount = 7;

void Click(QPushButton *Button)
{
    QTest::mouseClick(Button, Qt::LeftButton);
}

class TipsWindowTest : public AboutAndTipsTest {
protected:
    // Opens the tips from the "&Tips" menu item and runs Answer on the dialog.
    static void OpenFromMenu(std::function<void(TLMDTipForm *)> Answer)
    {
        ChooseAndAnswer<TLMDTipForm>(Form1->Help2, std::move(Answer));
    }
};

// ---- start-up ----

enum class TMarker { None, File, Folder };

struct StartCase {
    const char *what;
    TMarker marker;
    bool tipsOpen;
};

TEST_F(TipsWindowTest, StartUpOpensTheTipsOnlyWhenTheMarkerIsAFile)
{
    const std::vector<StartCase> cases = {
        {"no marker", TMarker::None, false},
        {"marker file", TMarker::File, true},
        {"folder of that name", TMarker::Folder, false},
    };
    // The cases share one scratch directory, so each pass has to undo its marker and windows at
    // the end.
    for (const StartCase &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.marker == TMarker::File)
            PlaceMarkerFile();
        if (c.marker == TMarker::Folder)
            PlaceMarkerFolder();
        // Made before Start and anew in each pass: it closes a dialog that would otherwise hold up
        // Start, and its count begins at 0.
        TTipsWatch watch;
        Start();
        EXPECT_EQ(watch.Opened, c.tipsOpen ? 1 : 0);
        EXPECT_FALSE(Form1->Edit14->text().isEmpty());
        for (QWidget *hidden : {static_cast<QWidget *>(AboutBox), static_cast<QWidget *>(Tips),
                                static_cast<QWidget *>(AboutBox1)})
            EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
        Windows.reset();
        // Both removals run whatever the case, and the one that does not fit the marker's kind
        // simply fails. A file left behind would keep the next case from creating its folder.
        QFile::remove(Folder.File(Marker));
        QDir(Folder.Path()).rmdir(Marker);
    }
}

TEST_F(TipsWindowTest, AtStartUpTheTipsOpenOverTheFilledMainWindowOnTipOne)
{
    PlaceMarkerFile();
    bool answered = false;
    // Registered before Start, since this dialog opens from the main window's first activation and
    // not from a call in the test.
    AnswerNextModal<TLMDTipForm>([&](TLMDTipForm *Form) {
        answered = true;
        EXPECT_TRUE(Form1->isVisible());
        // Edit14 is the field that Start waits for; finding it filled here shows that the main
        // window was ready before the dialog covered it.
        EXPECT_FALSE(Form1->Edit14->text().isEmpty());
        EXPECT_EQ(Form->windowTitle(), "Tips&Tricks Vornicle 1.1...");
        EXPECT_EQ(Form->Header->text(), "Tip...");
        EXPECT_EQ(Form->TipText->text(), FirstSixTips[0]);
        EXPECT_EQ(Form->parentWidget(), Form1);
        SaveScreenshot(Form->grab().toImage(), "tips_dialog");
        SaveScreenshot(Form1->grab().toImage(), "main_window_under_tips");
        Click(Form->OKButton);
    });
    Start();
    EXPECT_TRUE(answered);
    // Closing with OK must leave the marker in place, so the tips open at the next start too.
    EXPECT_TRUE(MarkerFileExists());
}

// ---- the dialog's contents and steps ----

TEST_F(TipsWindowTest, MenuItemOpensTheTipsWithAllFourButtonsWhateverTheMarker)
{
    Start();
    // The program was started without a marker; the second pass adds one while it is running. The
    // dialog must look the same, and OK must neither create nor remove the file.
    for (bool marker : {false, true}) {
        SCOPED_TRACE(marker ? "marker present" : "marker absent");
        if (marker)
            PlaceMarkerFile();
        OpenFromMenu([](TLMDTipForm *Form) {
            EXPECT_EQ(Form->TipText->text(), FirstSixTips[0]);
            for (QPushButton *button :
                 {Form->OKButton, Form->NextButton, Form->PreviousButton, Form->CustomButton})
                EXPECT_TRUE(button->isVisible()) << button->text().toStdString();
            EXPECT_EQ(Form->CustomButton->text(), "No Startup Tips");
            EXPECT_FALSE(Form->ShowAtStartCheck->isVisible());
            Click(Form->OKButton);
        });
        EXPECT_EQ(MarkerFileExists(), marker);
    }
}

TEST_F(TipsWindowTest, TheSevenTipsInOrder)
{
    Start();
    Form1->LMDTipDlg1->RandomPick = [](int) { return 0; }; // the lowest unseen: in order
    QStringList shown;
    OpenFromMenu([&](TLMDTipForm *Form) {
        shown << Form->TipText->text();
        // Ends by itself: Next is disabled once the seven tips are in the history and the last is
        // on show.
        while (Form->NextButton->isEnabled()) {
            Click(Form->NextButton);
            shown << Form->TipText->text();
        }
        Click(Form->OKButton);
    });
    // An assertion, because last() below needs a list that is not empty.
    ASSERT_EQ(shown.size(), TipCount);
    EXPECT_EQ(shown.mid(0, FirstSixTips.size()), FirstSixTips);
    EXPECT_FALSE(shown.last().trimmed().isEmpty());
}

TEST_F(TipsWindowTest, SixNextsShowAllSevenOnceThenPreviousAndNextRetraceThem)
{
    Start();
    // Two fixed seeds give two repeatable orders, so a failure can be run again.
    for (unsigned seed : {7u, 2003u}) {
        SCOPED_TRACE(seed);
        std::mt19937 generator(seed);
        Form1->LMDTipDlg1->RandomPick = [&generator](int Bound) {
            // Both ends of the distribution are inclusive, hence Bound - 1. With tip one on show
            // the successive bounds are 6, 5, 4, 3, 2 and 1.
            return std::uniform_int_distribution<int>(0, Bound - 1)(generator);
        };
        OpenFromMenu([](TLMDTipForm *Form) {
            QStringList forward = {Form->TipText->text()};
            for (int press = 0; press < TipCount - 1; ++press) {
                ASSERT_TRUE(Form->NextButton->isEnabled());
                Click(Form->NextButton);
                forward << Form->TipText->text();
            }
            EXPECT_FALSE(Form->NextButton->isEnabled());
            EXPECT_EQ(forward.front(), FirstSixTips[0]);
            // A set drops duplicates, so seven shown texts give a size of 7 only if no tip came
            // twice.
            EXPECT_EQ(QSet<QString>(forward.begin(), forward.end()).size(), TipCount);

            QStringList backward = {Form->TipText->text()};
            while (Form->PreviousButton->isEnabled()) {
                Click(Form->PreviousButton);
                backward << Form->TipText->text();
            }
            // Both lists include the tip on show at the turn, so going back must give the exact
            // reverse of the way forward.
            EXPECT_EQ(backward, QStringList(forward.rbegin(), forward.rend()));

            QStringList again = {Form->TipText->text()};
            while (Form->NextButton->isEnabled()) {
                Click(Form->NextButton);
                again << Form->TipText->text();
            }
            // Stepping forward again has to follow the history: a fresh random pick would very
            // likely give another order.
            EXPECT_EQ(again, forward);
            Click(Form->OKButton);
        });
    }
}

TEST_F(TipsWindowTest, ReopeningStartsAgainAtTipOne)
{
    Start();
    OpenFromMenu([](TLMDTipForm *Form) {
        // Three steps make a history of four entries, which the second opening must not inherit.
        Click(Form->NextButton);
        Click(Form->NextButton);
        Click(Form->NextButton);
        QTest::keyClick(Form, Qt::Key_Escape);
    });
    OpenFromMenu([](TLMDTipForm *Form) {
        EXPECT_EQ(Form->TipText->text(), FirstSixTips[0]);
        EXPECT_FALSE(Form->PreviousButton->isEnabled());
        EXPECT_EQ(Form->History().Shown().size(), 1u);
        QTest::keyClick(Form, Qt::Key_Return);
    });
    EXPECT_TRUE(Form1->findChildren<TLMDTipForm *>().isEmpty());
}

// ---- "No Startup Tips" ----

TEST_F(TipsWindowTest, NoStartupTipsRemovesTheMarkerKeepsTheTipAndTheNextStartIsQuiet)
{
    PlaceMarkerFile();
    bool answered = false;
    AnswerNextModal<TLMDTipForm>([&](TLMDTipForm *Form) {
        answered = true;
        Click(Form->NextButton);
        const QString tip = Form->TipText->text();
        Click(Form->CustomButton);
        // Checked while the dialog is still open: the file has to go at the click, not when the
        // dialog closes.
        EXPECT_FALSE(MarkerFileExists());
        EXPECT_TRUE(Form->isVisible());
        EXPECT_EQ(Form->TipText->text(), tip);
        // The second tip is still on show, so the click has not reset the history.
        EXPECT_TRUE(Form->PreviousButton->isEnabled());
        Click(Form->CustomButton); // the marker is gone: nothing happens
        EXPECT_EQ(Form->TipText->text(), tip);
        Click(Form->OKButton);
    });
    Start();
    EXPECT_TRUE(answered);
    // Ends the first run of the program but keeps the scratch directory, so the second Start meets
    // the state that the button left.
    Windows.reset();

    TTipsWatch watch;
    Start();
    EXPECT_EQ(watch.Opened, 0);
}

TEST_F(TipsWindowTest, EnterPressesOKAfterTheFocusedButtonWasDisabled)
{
    // Keys go where the keyboard sends them: to the widget that has the focus.
    const auto key = [](Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Key, Modifiers);
    };
    struct Steps {
        const char *what;
        std::function<void(TLMDTipForm *)> NextThenPrevious;
    };
    // Both ways end on the first tip, where Previous becomes disabled just after being used. With
    // the keyboard it holds the focus at that moment, so the focus has to move on, and Enter must
    // still reach OK.
    const Steps steps[] = {
        {"Tab and Space",
         [&key](TLMDTipForm *Form) {
             key(Qt::Key_Tab);
             ASSERT_EQ(QApplication::focusWidget(), Form->NextButton);
             key(Qt::Key_Space);
             key(Qt::Key_Tab);
             ASSERT_EQ(QApplication::focusWidget(), Form->PreviousButton);
             key(Qt::Key_Space);
         }},
        {"clicks", [](TLMDTipForm *Form) {
             Click(Form->NextButton);
             Click(Form->PreviousButton);
         }},
    };
    struct Enter {
        const char *what;
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
    };
    // The main key and the keypad key have different codes, and the dialog must take both as OK.
    const Enter enters[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
                            {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};
    for (const Steps &s : steps) {
        for (const Enter &enter : enters) {
            SCOPED_TRACE(std::string(s.what) + ", then " + enter.what);
            PlaceMarkerFile();
            // Stays empty until the dialog reports its end, so a missing report cannot pass for a
            // result code.
            std::optional<int> result;
            AnswerNextModal<TLMDTipForm>([&](TLMDTipForm *Form) {
                QObject::connect(Form, &QDialog::finished, [&result](int Result) { result = Result; });
                // A failed step must not leave the dialog open: the test would wait forever.
                const std::unique_ptr<TLMDTipForm, void (*)(TLMDTipForm *)> closeWhenLeft(
                    Form, [](TLMDTipForm *Open) { if (Open->isVisible()) Open->reject(); });
                // The offscreen platform may hand the activation back to the main window
                // once the dialog is up; a window manager keeps it on the modal dialog.
                Form->activateWindow();
                ASSERT_TRUE(QTest::qWaitFor([Form] { return QApplication::activeWindow() == Form; }, 2000));
                // The Tab steps count from here: one Tab from OK reaches Next, and another reaches
                // Previous once it is enabled.
                ASSERT_EQ(QApplication::focusWidget(), Form->OKButton);
                // An assertion that fails inside the step function leaves only that function, so
                // the checks below still run.
                s.NextThenPrevious(Form);
                EXPECT_FALSE(Form->PreviousButton->isEnabled());
                EXPECT_EQ(Form->TipText->text(), FirstSixTips[0]);
                key(enter.Key, enter.Modifiers);
            });
            Start();
            // Accepted can only come from OK here, since the guard above closes with reject, which
            // reports Rejected.
            EXPECT_EQ(result, QDialog::Accepted) << "closed by OK";
            EXPECT_TRUE(MarkerFileExists());
            Windows.reset();
        }
    }
}

TEST_F(TipsWindowTest, NoStartupTipsLeavesAFolderOfThatNameAlone)
{
    // A folder does not open the tips at start-up, so the dialog has to come from the menu.
    PlaceMarkerFolder();
    Start();
    OpenFromMenu([](TLMDTipForm *Form) {
        Click(Form->CustomButton);
        EXPECT_TRUE(Form->isVisible());
        Click(Form->OKButton);
    });
    EXPECT_TRUE(MarkerFolderExists());
}

TEST_F(TipsWindowTest, TipsCommandsWriteNoStatusMessage)
{
    Start();
    const QString before = Form1->LMDMemo1->Text();
    // Gives the "No Startup Tips" button a file to remove, so that the silence is tested on a
    // click that does something.
    PlaceMarkerFile();
    OpenFromMenu([](TLMDTipForm *Form) {
        Click(Form->CustomButton);
        Click(Form->OKButton);
    });
    EXPECT_EQ(Form1->LMDMemo1->Text(), before);
}

} // namespace
