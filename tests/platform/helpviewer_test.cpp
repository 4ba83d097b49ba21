/*
 * Checks where a help file is looked up, how it is shown, what the user is told when it is missing
 * or is not a help page, and finally the program's own help file. A name is searched for in the
 * working directory and then in the data folder, and ShowHelp loads the result into one non-modal
 * QTextBrowser that is reused between calls. The tests reach that window through the application's
 * list of top-level widgets. It outlives each test, as do the current directory and the data
 * folder, so the lookup fixture restores or tidies all three.
 */
#include "platform/qt/helpviewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>

namespace {

// Finds the window whether it is visible or hidden, and returns null while none has been created.
// A second one is reported as a failure, but the search still returns the last one found.
QTextBrowser *helpWindow()
{
    QTextBrowser *found = nullptr;
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *browser = qobject_cast<QTextBrowser *>(widget)) {
            found = browser;
            ++count;
        }
    }
    EXPECT_LE(count, 1) << "more than one help window";
    return found;
}

// Opening for writing only empties an existing file, so a shorter text leaves nothing of a longer
// one behind. A short write counts as failure.
bool writeFile(const QString &Path, const QByteArray &Contents)
{
    QFile file(Path);
    return file.open(QIODevice::WriteOnly) && file.write(Contents) == Contents.size();
}

// The marker is put in both the title and the body, so a test can recognise the page by window
// title or by text. "Content" is the anchor that the tests ask ShowHelp for. The marker's bytes
// are copied unchanged, which one case uses to build a page that is not UTF-8.
QByteArray page(const char *Marker)
{
    return QByteArray("<html><head><title>") + Marker + "</title></head><body><p>" + Marker
        + "</p><h2><a name=\"Content\">Topic</a></h2></body></html>";
}

// A fresh working directory, and the data folder of this test program, holding files whose
// names are unique to the test so that other test programs sharing the folder are not touched.
class HelpLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FWorking.isValid());
        // Must be read before the directory is changed, as TearDown goes back to it.
        FPrevious = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(FWorking.path()));
        ASSERT_TRUE(QDir().mkpath(platform::HelpDataFolder()));
        const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name keeps tests apart and the process id keeps simultaneous runs apart,
        // since the data folder is shared.
        FName = QStringLiteral("lookup-%1-%2.hlp").arg(QString::fromLatin1(info->name())).arg(QCoreApplication::applicationPid());
    }
    void TearDown() override
    {
        // The data folder stays in place, so its file is removed here; the working copy goes with
        // the temporary directory.
        QFile::remove(dataPath());
        // Leaves the temporary directory before FWorking is destroyed and deletes it.
        QDir::setCurrent(FPrevious);
        if (QTextBrowser *window = helpWindow())
            window->hide();
    }

    QString workingPath() const { return QDir(FWorking.path()).filePath(FName); }
    QString dataPath() const { return QDir(platform::HelpDataFolder()).filePath(FName); }

    QTemporaryDir FWorking;
    QString FPrevious;
    QString FName;
};

// cleanPath resolves the ".." in the text of the path, so a program in /x/bin has its data in
// /x/share/vornicle.
TEST_F(HelpLookup, DataFolderIsBesideTheProgramsFolder)
{
    EXPECT_EQ(platform::HelpDataFolder(),
              QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/vornicle")));
}

TEST_F(HelpLookup, WorkingDirectoryComesBeforeTheDataFolder)
{
    enum Where { Working, Data, Nowhere };
    const struct {
        bool inWorking;       // a file of that name in the working directory
        // A folder must not count as a hit: the search has to go on to the data folder, or end
        // with an empty result.
        bool folderInWorking; // a folder of that name there instead
        bool inData;
        Where found;
    } cases[] = {
        {true, false, true, Working},
        {true, false, false, Working},
        {false, false, true, Data},
        {false, true, true, Data},
        {false, true, false, Nowhere},
        {false, false, false, Nowhere},
    };
    for (const auto &c : cases) {
        // Clears what the previous row left. Removing a file does not remove a folder of that
        // name, so both calls are needed; they may find nothing to do.
        QFile::remove(workingPath());
        QDir(FWorking.path()).rmdir(FName);
        QFile::remove(dataPath());
        if (c.inWorking) {
            ASSERT_TRUE(writeFile(workingPath(), page("working")));
        }
        if (c.folderInWorking) {
            ASSERT_TRUE(QDir(FWorking.path()).mkdir(FName));
        }
        if (c.inData) {
            ASSERT_TRUE(writeFile(dataPath(), page("data")));
        }
        const QString expected = c.found == Working ? QFileInfo(workingPath()).absoluteFilePath()
            : c.found == Data                       ? QFileInfo(dataPath()).absoluteFilePath()
                                                    : QString();
        EXPECT_EQ(platform::FindHelpFile(FName), expected)
            << "working " << c.inWorking << ", folder " << c.folderInWorking << ", data " << c.inData;
    }
}

TEST_F(HelpLookup, ShowsTheFileAtTheTopicInOneReusedWindow)
{
    ASSERT_TRUE(writeFile(dataPath(), page("from the data folder")));
    platform::ShowHelp(FName, QStringLiteral("Content"));
    QTextBrowser *window = helpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // Not modal, so the main window can still be used while help is open.
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->source().fragment(), QStringLiteral("Content"));
    EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("from the data folder")));
    // The window takes its title from the page's title element.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("from the data folder"));

    // A copy in the working directory wins on the next call, shown in the same window.
    ASSERT_TRUE(writeFile(workingPath(), page("from the working directory")));
    // Hidden first, so that being visible afterwards proves the second call shows the window
    // again.
    window->hide();
    platform::ShowHelp(FName, QStringLiteral("Content"));
    EXPECT_EQ(helpWindow(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("from the working directory")));
}

TEST_F(HelpLookup, MissingFileIsSaidInTheHelpWindowAndAFoundOneShowsAfterwards)
{
    // A missing file is a message for the user in the window, not an exception for the caller.
    EXPECT_NO_THROW(platform::ShowHelp(FName, QStringLiteral("Content")));
    QTextBrowser *window = helpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("cannot be found")));
    EXPECT_TRUE(window->toPlainText().contains(FName));

    ASSERT_TRUE(writeFile(workingPath(), page("now here")));
    platform::ShowHelp(FName, QStringLiteral("Content"));
    // Uses the pointer from before the second call, which holds because the window is reused.
    EXPECT_TRUE(window->toPlainText().contains(QStringLiteral("now here")));
    EXPECT_FALSE(window->toPlainText().contains(QStringLiteral("cannot be found")));
}

TEST_F(HelpLookup, ChangedFileIsReadAfresh)
{
    ASSERT_TRUE(writeFile(workingPath(), page("first text")));
    platform::ShowHelp(FName, QStringLiteral("Content"));
    // Path and topic are the same in both calls, so a window that skipped loading for an unchanged
    // address would still show the first text.
    ASSERT_TRUE(writeFile(workingPath(), page("second text")));
    platform::ShowHelp(FName, QStringLiteral("Content"));
    ASSERT_NE(helpWindow(), nullptr);
    EXPECT_TRUE(helpWindow()->toPlainText().contains(QStringLiteral("second text")));
}

// What is not a help page is said so in the help window, in place of laying it out: 20 MB
// of garbage took the window about a minute. A page at the size bound still shows.
TEST_F(HelpLookup, FileThatIsNotAHelpPageIsSaidSo)
{
    constexpr int MB = 1024 * 1024;
    // Left uninitialised because the loop below writes each byte.
    QByteArray garbage(20 * MB, Qt::Uninitialized);
    quint32 seed = 12345;
    for (char &byte : garbage) {
        // A fixed seed makes the bytes the same in each run. The arithmetic wraps at 32 bits, and
        // the top byte is used because the low bits of such a generator repeat quickly.
        seed = seed * 1664525u + 1013904223u;
        byte = char(seed >> 24);
    }
    const QByteArray paragraph = "<p>Water Temperature</p>\n";
    const auto htmlOf = [&paragraph](int Size) {
        QByteArray html = "<html><body>";
        // 14 is the length of the closing "</body></html>", so the result does not exceed Size.
        // With a 12-byte opening and 25-byte paragraphs, 41942 paragraphs make 12 + 1048550 + 14 =
        // 1048576 bytes, exactly 1 MiB; a paragraph of another length could miss the bound that
        // the last case tests.
        while (html.size() + paragraph.size() + 14 <= Size)
            html += paragraph;
        return html + "</body></html>";
    };
    // The first two cases are refused for size alone, valid HTML included. The 1 MB of garbage is
    // just within the bound and has to be refused for its contents. In "Temp\xE9rature" the byte
    // E9 opens a three-byte UTF-8 sequence that the following "r" breaks.
    const struct {
        const char *what;
        QByteArray contents;
        const char *shown; // a text that the help window holds
    } cases[] = {
        {"20 MB of garbage", garbage, "is not a help page: it is larger than 1 MiB"},
        {"20 MB of valid HTML", htmlOf(20 * MB), "is not a help page: it is larger than 1 MiB"},
        {"1 MB of garbage", garbage.left(MB), "is not a help page: it is not HTML text"},
        {"text that is not HTML", QByteArray("Water Temperature\n").repeated(100), "is not a help page: it is not HTML text"},
        {"HTML that is not UTF-8", page("Temp\xE9rature"), "is not a help page: it is not HTML text"},
        {"HTML at the size bound", htmlOf(MB), "Water Temperature"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(writeFile(workingPath(), c.contents)) << c.what;
        platform::ShowHelp(FName, QStringLiteral("Content"));
        QTextBrowser *window = helpWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible()) << c.what;
        const QString text = window->toPlainText();
        EXPECT_TRUE(text.contains(QLatin1String(c.shown))) << c.what << ": " << text.left(200).toStdString();
        // "Water Temperature" is in the window only when the page was laid out. Otherwise the
        // window holds a refusal, which must name the file and use the general title.
        if (!text.contains(QLatin1String("Water Temperature"))) {
            EXPECT_TRUE(text.contains(QDir::toNativeSeparators(workingPath()))) << c.what << ": the file is named";
            EXPECT_EQ(window->windowTitle(), QStringLiteral("Help")) << c.what;
        }
    }
}

// A help window left open does not keep the program running once its main window closes.
TEST_F(HelpLookup, OpenHelpWindowDoesNotKeepTheProgramRunning)
{
    ASSERT_TRUE(writeFile(workingPath(), page("open")));
    QWidget mainWindow;
    mainWindow.show();
    platform::ShowHelp(FName, QStringLiteral("Content"));
    ASSERT_TRUE(helpWindow()->isVisible());

    // A zero timer fires once exec() is running, so the main window closes inside the event loop.
    QTimer::singleShot(0, &mainWindow, &QWidget::close);
    // Turns a hang into a failure: if the open help window keeps the loop alive, it ends after
    // five seconds with 1 instead of 0.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });  // the loop would hang on
    EXPECT_EQ(QApplication::exec(), 0);
}

// Anchor names and internal link targets of a document shown in the help window.
void collectAnchors(const QTextDocument &Document, std::set<QString> &Names, std::set<QString> &Targets)
{
    // Goes through each run of equally formatted text in each block, since anchors are stored in
    // the character format. Results are added to the sets, where repeated names and links count
    // once.
    for (QTextBlock block = Document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString &name : format.anchorNames())
                Names.insert(name);
            const QString href = format.anchorHref();
            // Only links within the page are collected. The '#' is cut off so that "#Content" can
            // be compared with the anchor name "Content".
            if (href.startsWith(QLatin1Char('#')))
                Targets.insert(href.mid(1));
        }
    }
}

TEST(HelpFile, ProgramsHelpFileHasTheContentTopicAndNoBrokenLinks)
{
    // A full path into the source tree, so this test needs neither the scratch directory nor the
    // data folder.
    const QString source = QStringLiteral(VORNICLE_SOURCE_DIR "/app/help/Vornicle2003.hlp");
    platform::ShowHelp(source, QStringLiteral("Content"));
    QTextBrowser *window = helpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vornicle Help"));

    std::set<QString> names, targets;
    collectAnchors(*window->document(), names, targets);
    EXPECT_EQ(names.count(QStringLiteral("Content")), 1u);
    for (const QString &target : targets)
        EXPECT_EQ(names.count(target), 1u) << "link to a missing topic " << target.toStdString();
    // Without this, the loop above would also pass on a page with no links at all.
    EXPECT_GE(targets.size(), 5u);
    // The field names of the main window are explained.
    for (const char *field : {"Water Temperature", "Water Height", "Weather Tendency", "Moon Luminosity", "Run", "Clear"})
        EXPECT_TRUE(window->toPlainText().contains(QString::fromLatin1(field))) << field;
    // There is no fixture here to hide the window afterwards.
    window->hide();
}

TEST(HelpFile, BuildCopiesItIntoTheProgramsDataFolder)
{
    QFile source(QStringLiteral(VORNICLE_SOURCE_DIR "/app/help/Vornicle2003.hlp"));
    QFile copy(QStringLiteral(VORNICLE_BINARY_DIR "/share/vornicle/Vornicle2003.hlp"));
    // Both opens are fatal on failure, because two unopened files would both read as empty and
    // compare equal.
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << copy.fileName().toStdString();
    EXPECT_EQ(copy.readAll(), source.readAll());
}

} // namespace
