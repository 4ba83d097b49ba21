// The About box: its layout, and how "&About" shows it and the user closes it.
#include "about_fixture.h"

#include "platform/qt/colorconv.h"
#include "platform/qt/controls.h"
#include "platform/qt/lmdcontrols.h"
#include "platform/qt/panel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>
#include <utility>

using testsupport::AnswerNextModal;

namespace {

// Compares the About box with fixed sizes, places, fonts and pictures, then opens it from the main
// window's menu and closes it in several ways. SetUp has the program's windows created first, so
// the layout tests read AboutBox directly without showing it. The behaviour tests go through
// OpenFromMenu, which arranges the answer before the menu item is triggered, because the modal box
// holds up the caller until it closes. An answer must therefore close the box itself, or the test
// would not go on.
constexpr QSize ClientArea(298, 213);

class AboutBoxTest : public AboutAndTipsTest {
protected:
    void SetUp() override
    {
        // The base class installs the error box hook, so it has to run before Start: an error box
        // raised while the windows are created is then collected and fails the test in TearDown.
        AboutAndTipsTest::SetUp();
        Start();
    }

    // Chooses "&About" and runs Answer on the box once it is modal.
    static void OpenFromMenu(std::function<void(TAboutBox *)> Answer)
    {
        ChooseAndAnswer<TAboutBox>(Form1->About1, std::move(Answer));
    }

    static QPoint ScreenCentre()
    {
        return QGuiApplication::primaryScreen()->availableGeometry().center();
    }
};

TEST_F(AboutBoxTest, WindowSettings)
{
    EXPECT_EQ(AboutBox->windowTitle(), "About");
    EXPECT_EQ(AboutBox->size(), ClientArea);
    // Equal minimum and maximum sizes are what keep the user from resizing the box.
    EXPECT_EQ(AboutBox->minimumSize(), ClientArea);
    EXPECT_EQ(AboutBox->maximumSize(), ClientArea);
    const Qt::WindowFlags flags = AboutBox->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_EQ(AboutBox->font().pixelSize(), 11);
    EXPECT_EQ(AboutBox->palette().color(QPalette::Window), platform::ToQColor(platform::clBtnFace));
    EXPECT_TRUE(AboutBox->OKButton->isDefault());
}

TEST_F(AboutBoxTest, ComponentsAtTheirPlaces)
{
    struct Row {
        QWidget *Control;
        QWidget *Parent;
        QRect Place;
    };
    // Image2 starts far outside the box, but its far corner meets the client area's: -503 + 801 =
    // 298 and -196 + 409 = 213.
    for (const Row &r : {Row{AboutBox->OKButton, AboutBox, {111, 180, 75, 25}},
                         Row{AboutBox->Image2, AboutBox, {-503, -196, 801, 409}},
                         Row{AboutBox->Panel1, AboutBox, {8, 8, 281, 161}},
                         Row{AboutBox->ProgramIcon, AboutBox->Panel1, {8, 8, 121, 145}}}) {
        EXPECT_EQ(r.Control->geometry(), r.Place) << r.Control->objectName().toStdString();
        EXPECT_EQ(r.Control->parentWidget(), r.Parent) << r.Control->objectName().toStdString();
    }
    EXPECT_EQ(AboutBox->OKButton->text(), "OK");
}

TEST_F(AboutBoxTest, Captions)
{
    struct Row {
        QLabel *Label;
        QString text; // empty: any one line of text
        QPoint place;
        int pixels;
        bool heavy;
    };
    for (const Row &r : {Row{AboutBox->ProductName, "Vornicle", {144, 16}, 19, true},
                         Row{AboutBox->Version, "Version 2003", {144, 64}, 13, false},
                         Row{AboutBox->Copyright, "", {144, 104}, 11, false}}) {
        const std::string name = r.Label->objectName().toStdString();
        if (!r.text.isEmpty()) {
            EXPECT_EQ(r.Label->text(), r.text) << name;
        }
        EXPECT_FALSE(r.Label->text().isEmpty()) << name;
        EXPECT_FALSE(r.Label->text().contains('\n')) << name;
        EXPECT_EQ(r.Label->pos(), r.place) << name;
        EXPECT_EQ(r.Label->parentWidget(), AboutBox->Panel1) << name;
        EXPECT_EQ(r.Label->font().pixelSize(), r.pixels) << name;
        EXPECT_EQ(r.Label->font().weight() >= QFont::Black, r.heavy) << name;
        // Each line stays inside the panel's bevels.
        EXPECT_LE(r.Label->geometry().right(), AboutBox->Panel1->width() - 3) << name;
    }
}

TEST_F(AboutBoxTest, PicturesAtNaturalSizeAndStretched)
{
    const QImage background(":/pictures/background.jpg");
    // Must stop the test here: a picture that failed to load has size 0 by 0, and the pixel reads
    // below would fall outside it.
    ASSERT_EQ(background.size(), QSize(798, 742));
    EXPECT_EQ(AboutBox->Image2->pixmap().size(), background.size());
    // The icon is larger than its 121 by 145 label, so without scaled contents it would be cut off
    // rather than shrunk.
    EXPECT_EQ(AboutBox->ProgramIcon->pixmap().size(), QSize(130, 156));
    EXPECT_TRUE(AboutBox->ProgramIcon->hasScaledContents());

    // The box's corners, outside the panel, show the picture from its column 503, row 196.
    const QImage box = AboutBox->grab().toImage();
    // Corner (290, 205) is compared with picture pixel (793, 401), still inside the 798 columns.
    for (const QPoint corner : {QPoint(2, 2), QPoint(290, 205), QPoint(2, 205)})
        EXPECT_EQ(box.pixel(corner), background.pixel(corner + QPoint(503, 196)))
            << corner.x() << "," << corner.y();
    // Behind the panel and the button: they are drawn over it.
    EXPECT_EQ(AboutBox->childAt(150, 140), AboutBox->Panel1);
    EXPECT_EQ(AboutBox->childAt(148, 192), AboutBox->OKButton);
    EXPECT_EQ(AboutBox->childAt(2, 2), AboutBox->Image2);
}

TEST_F(AboutBoxTest, AboutShowsTheSameBoxModalAndCentredEveryTime)
{
    TAboutBox *const created = AboutBox;
    std::vector<QImage> looks;
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        OpenFromMenu([&](TAboutBox *Box) {
            EXPECT_EQ(Box, created);
            EXPECT_TRUE(Box->isModal());
            // Whole-number centres round when a size is even, hence the tolerance of one pixel in
            // total over both axes.
            EXPECT_LE((Box->geometry().center() - ScreenCentre()).manhattanLength(), 1);
            looks.push_back(Box->grab().toImage());
            QTest::mouseClick(Box->OKButton, Qt::LeftButton);
        });
        EXPECT_FALSE(AboutBox->isVisible());
        AboutBox->move(10, 10); // moved away: the next showing centres it again
    }
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_EQ(looks[0], looks[1]);
    SaveScreenshot(looks[0], "about_box");
}

TEST_F(AboutBoxTest, OKEnterEscAndTheCloseBoxCloseIt)
{
    struct Way {
        const char *what;
        std::function<void(TAboutBox *)> Act;
    };
    const std::vector<Way> ways = {
        {"OK", [](TAboutBox *Box) { QTest::mouseClick(Box->OKButton, Qt::LeftButton); }},
        {"Enter", [](TAboutBox *Box) { QTest::keyClick(Box, Qt::Key_Return); }},
        {"Esc", [](TAboutBox *Box) { QTest::keyClick(Box, Qt::Key_Escape); }},
        {"close box", [](TAboutBox *Box) { Box->close(); }},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.what);
        OpenFromMenu([&](TAboutBox *Box) {
            way.Act(Box);
            EXPECT_FALSE(Box->isVisible());
            // A failed expectation does not end the answer, so the box is closed here to let the
            // menu call return.
            if (Box->isVisible())
                Box->OKButton->click();
        });
    }
    EXPECT_FALSE(Form1->isHidden());
}

TEST_F(AboutBoxTest, AboutWritesNoStatusMessage)
{
    const QString before = Form1->LMDMemo1->Text();
    OpenFromMenu([](TAboutBox *Box) { Box->OKButton->click(); });
    EXPECT_EQ(Form1->LMDMemo1->Text(), before);
}

} // namespace
