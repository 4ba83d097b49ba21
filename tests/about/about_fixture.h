// The program's windows as start-up creates them, in a scratch working directory, with
// error boxes collected instead of shown; modal tips dialogs counted and closed on demand.
#pragma once

#include "app/About.h"
#include "app/OKCANCL1.h"
#include "app/Unit1eng.h"
#include "app/about2.h"
#include "platform/qt/application.h"
#include "platform/qt/controls.h"
#include "platform/qt/tipdlg.h"
#include "tests/support/modal.h"
#include "tests/support/program_windows.h"
#include "tests/support/qt_print.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

// While it lives, closes every tips dialog that becomes modal and counts them; for the
// checks that no dialog opens, so that a wrong one fails the test instead of hanging it.
class TTipsWatch {
public:
    TTipsWatch()
    {
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            if (auto *form = qobject_cast<platform::TLMDTipForm *>(QApplication::activeModalWidget())) {
                ++Opened;
                form->reject();
            }
        });
        Timer.start(PollMs);
    }
    int Opened = 0;

private:
    static constexpr int PollMs = 10;
    QTimer Timer;
};

class AboutAndTipsTest : public testing::Test {
protected:
    void SetUp() override
    {
        platform::TApplication::SetErrorBoxHook(
            [this](const QString &, const QString &Message) { ErrorBoxes.push_back(Message); });
    }

    void TearDown() override
    {
        Windows.reset();
        platform::TApplication::SetErrorBoxHook({});
        EXPECT_TRUE(ErrorBoxes.empty()) << ErrorBoxes.front().toStdString();
    }

    // Creates the windows as start-up does and shows the main window; returns once its
    // first activation has run, with the tips dialog that it may open already closed.
    void Start()
    {
        Windows.emplace();
        Form1->show();
        Form1->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([] { return !Form1->Edit14->text().isEmpty(); }));
    }

    // Places an empty marker file, or a folder of the marker's name.
    void PlaceMarkerFile() const { QFile(Folder.File(Marker)).open(QIODevice::WriteOnly); }
    void PlaceMarkerFolder() const { QDir(Folder.Path()).mkdir(Marker); }
    bool MarkerFileExists() const { return QFileInfo(Folder.File(Marker)).isFile(); }
    bool MarkerFolderExists() const { return QFileInfo(Folder.File(Marker)).isDir(); }

    // Chooses the menu item Item and runs Answer on the dialog of type Dialog that it opens.
    template <typename Dialog>
    static void ChooseAndAnswer(QAction *Item, std::function<void(Dialog *)> Answer)
    {
        bool answered = false;
        testsupport::AnswerNextModal<Dialog>([&](Dialog *Opened) {
            answered = true;
            Answer(Opened);
        });
        Item->trigger();
        EXPECT_TRUE(answered) << Item->text().toStdString();
    }

    // Saves Picture as Name.png among the build folder's screenshots.
    static void SaveScreenshot(const QImage &Picture, const QString &Name)
    {
        const QString folder = QStringLiteral(VORNICLE_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        EXPECT_TRUE(Picture.save(folder + "/" + Name + ".png")) << Name.toStdString();
    }

    inline static const QString Marker = QStringLiteral("tips.txt");

    testsupport::TScratchWorkingDirectory Folder;
    std::optional<testsupport::TProgramWindows> Windows;
    std::vector<QString> ErrorBoxes;
};
