// The report file: bytes on disk, replacing a file, and failures that keep the old one.
#include "app/report.h"
#include "platform/exceptions.h"
#include "platform/qt/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/support/case_name.h"
#include "tests/support/qt_print.h"
#include "tests/report/worked_example.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using platform::EFCreateError;
using platform::SaveLinesToFile;

// A failed ASSERT leaves only this helper, which must return void for it; the calling test goes
// on. The file is closed on return, so the bytes can be read back at once.
void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Built during static initialisation, before main makes the QApplication.
const QStringList WorkedExample = ResultsReport(WorkedExampleFields());

class ReportFile : public testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so no test sees the files of another.
    QTemporaryDir folder;
    QString path(const QString &name) const { return folder.filePath(name); }
};

TEST_F(ReportFile, WorkedExampleIs289BytesWithCrLfAfterEveryLine)
{
    const QString target = path("report.txt");
    SaveLinesToFile(WorkedExample, target);
    const QByteArray bytes = ReadAll(target);
    EXPECT_EQ(bytes.size(), 289);
    EXPECT_EQ(bytes, WorkedExampleFile);
    EXPECT_TRUE(bytes.startsWith("Created")) << "no byte-order mark";
}

TEST_F(ReportFile, EmptyValueKeepsItsBlanksBeforeTheLineEnd)
{
    const QString target = path("report.txt");
    // The first and last of the nine fields are empty. Their lines must still end in the blanks
    // that follow the label, which a save that trims its lines would lose.
    SaveLinesToFile(ResultsReport({"", "6/14/2003", "Unknown", "Unknown", "0", "0", "0", "0", ""}),
                    target);
    const QByteArray bytes = ReadAll(target);
    // The leading line end ties the label to the start of a line, and "Date:" shows that nothing
    // slipped in between.
    EXPECT_TRUE(bytes.contains("\r\nWater Temperature:       \r\nDate:"));
    EXPECT_TRUE(bytes.endsWith("\r\nOverall fishing quality: \r\n"));
}

TEST_F(ReportFile, TextIsWrittenInTheLocaleEncodingWithoutMark)
{
    const QString target = path("report.txt");
    SaveLinesToFile({"Très bien", "°F", QString::fromUtf8("no\u00A0break")}, target);
    // The expected bytes are UTF-8: U+00E8 is C3 A8, U+00B0 is C2 B0, U+00A0 is C2 A0. The
    // literals are split before "F" and "break" because F and b are hex digits and would be read
    // as part of the escape.
    EXPECT_EQ(ReadAll(target),
              QByteArray("Tr\xC3\xA8s bien\r\n\xC2\xB0""F\r\nno\xC2\xA0""break\r\n"));
}

TEST_F(ReportFile, ReplacesAnExistingLongerFileWhole)
{
    const QString target = path("old.txt");
    // Longer than the report on purpose: writing 289 bytes over it without truncating would leave
    // 3711 of the x's behind.
    WriteAll(target, QByteArray(4000, 'x'));
    SaveLinesToFile(WorkedExample, target);
    EXPECT_EQ(ReadAll(target), WorkedExampleFile);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"old.txt"}) << "no temporary left";
}

TEST_F(ReportFile, NoLinesGiveAnEmptyFile)
{
    const QString target = path("empty.txt");
    SaveLinesToFile({}, target);
    // Checked apart from the size: an empty list must still create the file.
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_EQ(ReadAll(target).size(), 0);
}

// A target that cannot be written raises the error with the full path and leaves
// whatever stood there as it was.
struct FailureCase {
    const char *what;
    bool permissions; // stops a user but not root: as root, written as "nobody"
    // Sets the scene in the given folder and returns the path to save to. The lambdas capture
    // nothing, so they convert to this plain pointer.
    QString (*prepare)(const QString &folder);
};

// GoogleTest finds this by argument type and shows the case's name in messages instead of its raw
// bytes.
void PrintTo(const FailureCase &c, std::ostream *out) { *out << c.what; }

// The first four targets fail for root too; the last two rest on permission bits, which root
// passes over.
const FailureCase FailureCases[] = {
    {"target is a folder", false, [](const QString &dir) {
         QDir(dir).mkdir("report.txt");
         return dir + "/report.txt";
     }},
    {"folder does not exist", false, [](const QString &dir) { return dir + "/missing/report.txt"; }},
    {"path through a file", false, [](const QString &dir) {
         QFile f(dir + "/plain");
         f.open(QIODevice::WriteOnly);
         return dir + "/plain/report.txt";
     }},
    {"folder of the kernel", false, [](const QString &) { return QString("/proc/vornicle-report.txt"); }},
    {"read-only file", true, [](const QString &dir) {
         const QString target = dir + "/report.txt";
         QFile f(target);
         f.open(QIODevice::WriteOnly);
         f.write("old report\r\n");
         f.close();
         f.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         return target;
     }},
    {"write-protected folder", true, [](const QString &dir) {
         const QString inner = dir + "/locked";
         QDir(dir).mkdir("locked");
         QFile f(inner + "/report.txt");
         f.open(QIODevice::WriteOnly);
         f.write("old report\r\n");
         f.close();
         // Reading and entering stay allowed, so the old file can still be compared, but no entry
         // can be created, renamed or removed in the folder.
         QFile::setPermissions(inner, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
         return inner + "/report.txt";
     }},
};

class ReportFileFailure : public testing::TestWithParam<FailureCase> {};

// The message of the error that saving the report to Target raises, or "no error".
std::string SaveFailure(const QString &target)
{
    try {
        // Only EFCreateError becomes text; another exception leaves the function and fails the
        // test.
        SaveLinesToFile(WorkedExample, target);
    } catch (const EFCreateError &e) {
        return e.Message();
    }
    return "no error";
}

TEST_P(ReportFileFailure, RaisesCannotCreateWithFullPathAndKeepsTheOldFile)
{
    const FailureCase &c = GetParam();
    QTemporaryDir folder;
    // QTemporaryDir opens its folder to the owner alone. Without the rights for others, "nobody"
    // would be refused here and not by what the case prepared.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                             | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
    const QString target = c.prepare(folder.path());
    // QFileInfo caches what it has looked up, so the check after the save still speaks of the
    // entry as it was before.
    const QFileInfo before(target);
    const QByteArray old = before.isFile() ? ReadAll(target) : QByteArray();
    const std::string expected = "Cannot create file " + target.toStdString();

    if (c.permissions && geteuid() == 0) {
        // A child process that has given up root; it says what went wrong on stderr.
        static constexpr uid_t Nobody = 65534;
        // Giving up root cannot be undone, hence the child. The group goes first, since after
        // setuid the process may no longer change it. Exit code 2 means root was not given up, 1 a
        // wrong message, 0 the expected one; _exit skips the exit handlers copied from the parent.
        EXPECT_EXIT(
            {
                if (setgid(Nobody) != 0 || setuid(Nobody) != 0)
                    _exit(2);
                const std::string message = SaveFailure(target);
                std::fprintf(stderr, "%s", message.c_str());
                _exit(message == expected ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    } else {
        EXPECT_EQ(SaveFailure(target), expected);
    }
    if (before.isFile()) {
        EXPECT_EQ(ReadAll(target), old);
    }
    // The owner gets write permission back so that QTemporaryDir can delete the contents; in the
    // cases without this folder the call just fails.
    QFile::setPermissions(folder.path() + "/locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

INSTANTIATE_TEST_SUITE_P(Targets, ReportFileFailure, testing::ValuesIn(FailureCases), CaseName<FailureCase>);

// A write that stops midway (here at a file size limit, which binds root too) must not
// have touched the old file. The program catches SIGXFSZ at start-up; here it is ignored
// for the call, which fails the write with EFBIG alike.
TEST(ReportFileMidwayFailure, KeepsTheOldFileWhole)
{
    QTemporaryDir folder;
    const QString target = folder.filePath("report.txt");
    // The old file's 50 bytes fit under the limit of 100 set below, while the report's 289 do not,
    // so the write breaks off partway.
    const QByteArray old(50, 'o');
    WriteAll(target, old);

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The copy keeps the hard limit, and so the soft limit can be raised again later without
    // privileges.
    rlimit small = saved;
    small.rlim_cur = 100; // below the report's 289 bytes
    // Must come before the limit is lowered: the signal's default action would end the test
    // program.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        SaveLinesToFile(WorkedExample, target);
    } catch (const EFCreateError &e) {
        message = e.Message();
    }
    // The limit holds for the whole process, so it is lifted before the checks, and the catch
    // above makes sure that an EFCreateError does not skip this.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(message, "Cannot create file " + target.toStdString());
    EXPECT_EQ(ReadAll(target), old);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"report.txt"}) << "no temporary left";
}

} // namespace
