// The tips component's dialog: what one opening shows, its buttons and keys, its end.
#include "platform/qt/tipdlg.h"

#include "platform/qt/application.h"
#include "tests/support/modal.h"
#include "tests/support/qt_print.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

using platform::TLMDTipDlg;
using platform::TLMDTipForm;
using testsupport::AnswerNextModal;

namespace {

// Drives the tips component on its own, without the program's main window. The fixture sets up a
// component with three tips and a predictable pick; a test changes its settings if needed and
// calls Open, which runs Execute and hands the modal dialog to the test's answer. Checks on the
// dialog sit inside the answer, because the dialog is gone once Execute has returned. What must
// outlast it, such as results, senders and settings, is captured outside and checked after Open.
const QStringList ThreeTips = {"first tip", "second tip", "third tip"};

// A component on a shown owner window, with three tips, an extra button and a generator
// that always takes the first unseen tip.
class TipDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        platform::Application->Initialize();
        // The default dialog title is built from the application title, so the title tests depend
        // on this value.
        platform::Application->SetTitle("Vornicle 1.1");
        Owner.show();
        Dialog.Tips = ThreeTips;
        Dialog.CustomButton = "No Startup Tips";
        Dialog.HideShowAtStart = true;
        // Pick 0 takes the lowest unseen tip, so from tip 0 the steps forward go to 1 and then 2.
        Dialog.RandomPick = [](int) { return 0; };
    }

    // Opens the dialog, runs Answer on it once it is modal, returns when it has closed.
    // A dialog that Answer leaves open (a failed assertion ends it early) is closed, so
    // that the test goes on rather than wait for ever.
    void Open(std::function<void(TLMDTipForm *)> Answer)
    {
        bool answered = false;
        // The answer has to be registered before Execute, which does not return until the dialog
        // has closed.
        AnswerNextModal<TLMDTipForm>([&](TLMDTipForm *Form) {
            answered = true;
            Answer(Form);
            if (Form->isVisible())
                Form->reject();
        });
        Dialog.Execute();
        // Fails if Execute came back without the answer having run; otherwise the checks inside it
        // would be skipped unnoticed.
        EXPECT_TRUE(answered);
    }

    // Owner is declared before Dialog so that Dialog is destroyed first and leaves its owner's
    // list of children. In the reverse order Owner's destructor would try to delete a child that
    // is a member of the fixture.
    QWidget Owner;
    TLMDTipDlg Dialog{&Owner};
};

TEST_F(TipDialogTest, OpensModalAndCentredOnTheFirstHint)
{
    Open([](TLMDTipForm *Form) {
        EXPECT_TRUE(Form->isModal());
        EXPECT_EQ(Form->windowTitle(), "Tips&Tricks Vornicle 1.1...");
        EXPECT_EQ(Form->Header->text(), "Tip...");
        EXPECT_EQ(Form->TipText->text(), "first tip");
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_LE((Form->frameGeometry().center() - screen.center()).manhattanLength(), 1);

        struct Button {
            QPushButton *Control;
            QString Caption;
            bool Enabled;
        };
        for (const Button &b : {Button{Form->OKButton, "OK", true},
                                Button{Form->NextButton, "&Next Tip", true},
                                Button{Form->PreviousButton, "&Previous Tip", false},
                                Button{Form->CustomButton, "No Startup Tips", true}}) {
            EXPECT_EQ(b.Control->text(), b.Caption);
            EXPECT_TRUE(b.Control->isVisible()) << b.Caption.toStdString();
            EXPECT_EQ(b.Control->isEnabled(), b.Enabled) << b.Caption.toStdString();
        }
        EXPECT_TRUE(Form->OKButton->isDefault());
        EXPECT_FALSE(Form->ShowAtStartCheck->isVisible());
        Form->OKButton->click();
    });
}

TEST_F(TipDialogTest, TitleAndHeaderFollowTheirCaptions)
{
    struct Row {
        QString captionTitle, captionHeader, title, header;
    };
    for (const Row &r : {Row{"", "", "Tips&Tricks Vornicle 1.1...", "Tip..."},
                         Row{"Hints", "Did you know?", "Hints", "Did you know?"}}) {
        Dialog.CaptionTitle = r.captionTitle;
        Dialog.CaptionHeader = r.captionHeader;
        EXPECT_EQ(Dialog.Title(), r.title);
        EXPECT_EQ(Dialog.Header(), r.header);
    }
}

TEST_F(TipDialogTest, NextAndPreviousButtonsWalkTheHistory)
{
    struct Step {
        // A pointer to member, since the dialog whose button is meant does not exist yet when the
        // table is written.
        QPushButton *TLMDTipForm::*Button;
        QString tip;
        bool nextEnabled, previousEnabled;
    };
    // The first two steps extend the history to tips 0, 1, 2; Next is then disabled because the
    // last entry is on show and no tip is unseen. After two steps back, the final two Nexts follow
    // the existing entries instead of picking again.
    const std::vector<Step> steps = {
        {&TLMDTipForm::NextButton, "second tip", true, true},
        {&TLMDTipForm::NextButton, "third tip", false, true},
        {&TLMDTipForm::PreviousButton, "second tip", true, true},
        {&TLMDTipForm::PreviousButton, "first tip", true, false},
        {&TLMDTipForm::NextButton, "second tip", true, true},
        {&TLMDTipForm::NextButton, "third tip", false, true},
    };
    Open([&](TLMDTipForm *Form) {
        for (const Step &s : steps) {
            QTest::mouseClick(Form->*s.Button, Qt::LeftButton);
            EXPECT_EQ(Form->TipText->text(), s.tip);
            EXPECT_EQ(Form->NextButton->isEnabled(), s.nextEnabled) << s.tip.toStdString();
            EXPECT_EQ(Form->PreviousButton->isEnabled(), s.previousEnabled) << s.tip.toStdString();
        }
        Form->accept();
    });
}

TEST_F(TipDialogTest, AccessKeysStepThroughTheTips)
{
    Open([](TLMDTipForm *Form) {
        // Access keys are shortcuts, which work only in the active window. If this assertion fails
        // it leaves just the answer, and Open then rejects the dialog.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form));
        // An access key presses its button with a short animation: wait for the click.
        const auto shows = [Form](const QString &Tip) {
            return QTest::qWaitFor([&] { return Form->TipText->text() == Tip; }, 1000);
        };
        QTest::keyClick(Form, Qt::Key_N, Qt::AltModifier);
        EXPECT_TRUE(shows("second tip")) << Form->TipText->text().toStdString();
        QTest::keyClick(Form, Qt::Key_P, Qt::AltModifier);
        EXPECT_TRUE(shows("first tip")) << Form->TipText->text().toStdString();
        Form->accept();
    });
}

TEST_F(TipDialogTest, OKEnterEscAndTheCloseBoxCloseIt)
{
    struct Way {
        const char *what;
        std::function<void(TLMDTipForm *)> Close;
    };
    const std::vector<Way> ways = {
        {"OK", [](TLMDTipForm *Form) { QTest::mouseClick(Form->OKButton, Qt::LeftButton); }},
        {"Enter", [](TLMDTipForm *Form) { QTest::keyClick(Form, Qt::Key_Return); }},
        {"Esc", [](TLMDTipForm *Form) { QTest::keyClick(Form, Qt::Key_Escape); }},
        {"close box", [](TLMDTipForm *Form) { Form->close(); }},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.what);
        Open([&](TLMDTipForm *Form) {
            way.Close(Form);
            // Has to be checked inside the answer, because Open itself closes a dialog that is
            // still visible afterwards.
            EXPECT_FALSE(Form->isVisible());
        });
    }
}

TEST_F(TipDialogTest, EnterPressesOKWhicheverButtonHasTheFocus)
{
    int customClicks = 0;
    Dialog.OnCustomClick = [&](QObject *) { ++customClicks; };
    for (QPushButton *TLMDTipForm::*focused :
         {&TLMDTipForm::NextButton, &TLMDTipForm::PreviousButton, &TLMDTipForm::CustomButton}) {
        // Neither Accepted (1) nor Rejected (0), so a dialog that never reported its end would
        // show up as well.
        int result = -1;
        QString tipAtEnter;
        Open([&](TLMDTipForm *Form) {
            SCOPED_TRACE((Form->*focused)->text().toStdString());
            QObject::connect(Form, &QDialog::finished, [&result](int Result) { result = Result; });
            ASSERT_TRUE(QTest::qWaitForWindowActive(Form));
            // On the first tip Previous is disabled and could not take the focus. One step of the
            // three tips leaves both Next and Previous enabled.
            QTest::mouseClick(Form->NextButton, Qt::LeftButton); // Previous becomes available
            tipAtEnter = Form->TipText->text();
            (Form->*focused)->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), Form->*focused);
            // Sent to the focused button rather than to the dialog, as a real key press would be.
            // That button must not act on Enter itself.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_EQ(Form->TipText->text(), tipAtEnter) << "no step before closing";
        });
        // Accepted tells a close through OK from the reject that Open falls back on.
        EXPECT_EQ(result, QDialog::Accepted);
    }
    // Counted over the three openings, including the one where the extra button had the focus.
    EXPECT_EQ(customClicks, 0);
}

TEST_F(TipDialogTest, ExtraButtonRunsItsHandlerAndChangesNothingElse)
{
    std::vector<QObject *> senders;
    Dialog.OnCustomClick = [&](QObject *Sender) { senders.push_back(Sender); };
    Open([&](TLMDTipForm *Form) {
        // Two steps forward and one back leave the history at 0, 1, 2 with the middle entry on
        // show. Both step buttons are then enabled, so a wrong move in either direction would be
        // noticed.
        QTest::mouseClick(Form->NextButton, Qt::LeftButton);
        QTest::mouseClick(Form->NextButton, Qt::LeftButton);
        QTest::mouseClick(Form->PreviousButton, Qt::LeftButton);
        // Copied, because Shown() returns a reference to the live history and would otherwise be
        // compared with itself.
        const std::vector<int> history = Form->History().Shown();
        QTest::mouseClick(Form->CustomButton, Qt::LeftButton);
        EXPECT_TRUE(Form->isVisible());
        EXPECT_EQ(Form->TipText->text(), "second tip");
        EXPECT_EQ(Form->History().Shown(), history);
        EXPECT_EQ(Form->History().Current(), 1);
        EXPECT_TRUE(Form->NextButton->isEnabled());
        EXPECT_TRUE(Form->PreviousButton->isEnabled());
        Form->accept();
    });
    // One entry proves that the handler ran exactly once, and its value that the sender is the
    // component, not the button or the dialog.
    EXPECT_EQ(senders, std::vector<QObject *>{&Dialog});
}

TEST_F(TipDialogTest, FreedOnCloseAndEveryOpeningStartsAfresh)
{
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        Open([](TLMDTipForm *Form) {
            EXPECT_EQ(Form->TipText->text(), "first tip");
            EXPECT_EQ(Form->History().Shown(), std::vector<int>{0});
            EXPECT_FALSE(Form->PreviousButton->isEnabled());
            // Leaves the first opening on the third tip with a full history, so that the second
            // opening would reveal anything carried over.
            QTest::mouseClick(Form->NextButton, Qt::LeftButton);
            QTest::mouseClick(Form->NextButton, Qt::LeftButton);
            Form->accept();
        });
        QApplication::processEvents();
        // Searches Owner's descendants, where a dialog that was merely hidden on closing would
        // still be found.
        EXPECT_TRUE(Owner.findChildren<TLMDTipForm *>().isEmpty());
    }
}

TEST_F(TipDialogTest, OptionalControlsFollowTheSettings)
{
    struct Row {
        const char *what;
        QString customButton;
        bool hideShowAtStart, showAtStart;
        bool customVisible, checkVisible;
    };
    // The first two rows hide the check box while ShowAtStart is true: its checked state has to
    // follow the setting even when it cannot be seen.
    for (const Row &r : {Row{"as configured", "No Startup Tips", true, true, true, false},
                         Row{"no extra button", "", true, true, false, false},
                         Row{"check box shown", "No Startup Tips", false, true, true, true}}) {
        SCOPED_TRACE(r.what);
        Dialog.CustomButton = r.customButton;
        Dialog.HideShowAtStart = r.hideShowAtStart;
        Dialog.ShowAtStart = r.showAtStart;
        Open([&](TLMDTipForm *Form) {
            EXPECT_EQ(Form->CustomButton->isVisible(), r.customVisible);
            EXPECT_EQ(Form->ShowAtStartCheck->isVisible(), r.checkVisible);
            EXPECT_EQ(Form->ShowAtStartCheck->isChecked(), r.showAtStart);
            Form->accept();
        });
    }
}

TEST_F(TipDialogTest, ShowAtStartCheckBoxWritesTheSetting)
{
    Dialog.HideShowAtStart = false;
    Dialog.ShowAtStart = true;
    Open([](TLMDTipForm *Form) {
        // Aims at the indicator at the left end, half the height in from the edge: for a check box
        // 20 high, the point (10, 10). The centre of a wide check box could lie beyond its text,
        // where a click does not toggle it.
        const QPoint box(Form->ShowAtStartCheck->height() / 2, Form->ShowAtStartCheck->height() / 2);
        QTest::mouseClick(Form->ShowAtStartCheck, Qt::LeftButton, Qt::NoModifier, box);
        Form->accept();
    });
    // Read after the dialog has gone, so the new state must have been written back to the
    // component.
    EXPECT_FALSE(Dialog.ShowAtStart);
}

TEST_F(TipDialogTest, NoTipsShowsAnEmptySheetWithoutSteps)
{
    // With no tips the history stays empty and Current() is -1, so the dialog must not look up a
    // text by that index.
    Dialog.Tips.clear();
    Open([](TLMDTipForm *Form) {
        EXPECT_EQ(Form->TipText->text(), "");
        EXPECT_FALSE(Form->NextButton->isEnabled());
        EXPECT_FALSE(Form->PreviousButton->isEnabled());
        Form->accept();
    });
}

} // namespace
