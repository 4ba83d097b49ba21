// Saving the report over what is not a regular file: refused, and the entry stays as it was.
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

#include <cstdio>
#include <cstring>
#include <map>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using platform::SaveLinesToFile;

// What an entry is, without following a link: kind, inode, device number.
struct Entry {
    mode_t mode = 0;
    ino_t inode = 0;
    dev_t device = 0;
    bool operator==(const Entry &other) const
    {
        return mode == other.mode && inode == other.inode && device == other.device;
    }
};

void PrintTo(const Entry &e, std::ostream *out)
{
    *out << "mode " << std::oct << e.mode << std::dec << ", inode " << e.inode << ", device "
         << major(e.device) << ':' << minor(e.device);
}

Entry EntryOf(const QString &path)
{
    struct stat s {};
    if (::lstat(QFile::encodeName(path).constData(), &s) != 0)
        return {};
    return {s.st_mode, s.st_ino, s.st_rdev};
}

// Every entry of the folder by name.
std::map<QString, Entry> FolderOf(const QString &folder)
{
    std::map<QString, Entry> entries;
    for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        entries[name] = EntryOf(folder + "/" + name);
    return entries;
}

// Makes the entry "target" in the folder; false when this user may not.
struct SpecialCase {
    const char *what;
    bool (*make)(const QString &folder, const QString &target);
};

void PrintTo(const SpecialCase &c, std::ostream *out) { *out << c.what; }

bool MakeFifo(const QString &, const QString &target)
{
    return ::mkfifo(QFile::encodeName(target).constData(), 0600) == 0;
}

const SpecialCase SpecialCases[] = {
    {"FIFO without a reader", MakeFifo},
    // The null device's own numbers: what /dev/null is, in a folder of the test's.
    {"null device", [](const QString &, const QString &target) {
         return ::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
     }},
    {"socket", [](const QString &, const QString &target) {
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const QByteArray name = QFile::encodeName(target);
         if (name.size() >= qsizetype(sizeof address.sun_path))
             return false;
         std::memcpy(address.sun_path, name.constData(), name.size());
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
         if (fd >= 0)
             ::close(fd);
         return bound;
     }},
    {"link to a FIFO", [](const QString &folder, const QString &target) {
         return MakeFifo(folder, folder + "/pipe") && QFile::link(folder + "/pipe", target);
     }},
    {"link to a folder", [](const QString &folder, const QString &target) {
         return QDir(folder).mkdir("inner") && QFile::link(folder + "/inner", target);
     }},
};

class SaveOverSpecialEntry : public testing::TestWithParam<SpecialCase> {};

// Refused with the error that names the path, at once: the save runs in a child process
// that an alarm ends should it block (a FIFO opened for writing waits for a reader).
TEST_P(SaveOverSpecialEntry, IsRefusedAndLeftAsItWas)
{
    QTemporaryDir folder;
    const QString target = folder.filePath("report.txt");
    if (!GetParam().make(folder.path(), target))
        GTEST_SKIP() << "this user cannot make a " << GetParam().what;
    const auto before = FolderOf(folder.path());

    const std::string expected = "Cannot create file " + target.toStdString();
    EXPECT_EXIT(
        {
            alarm(10);
            std::string message = "no error";
            try {
                SaveLinesToFile(ResultsReport(WorkedExampleFields()), target);
            } catch (const platform::EFCreateError &e) {
                message = e.Message();
            }
            std::fprintf(stderr, "%s", message.c_str());
            _exit(message == expected ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    // Nothing replaced, through the link either, and no temporary left.
    EXPECT_EQ(FolderOf(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Targets, SaveOverSpecialEntry, testing::ValuesIn(SpecialCases), CaseName<SpecialCase>);

// A link to a regular file is followed: the file it points to holds the report, the link stays.
TEST(SaveOverLink, ReplacesTheLinkedFileAndKeepsTheLink)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("old.txt");
    const QString link = folder.filePath("report.txt");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(1000, 'x'));
    }
    ASSERT_TRUE(QFile::link(file, link));
    SaveLinesToFile(ResultsReport(WorkedExampleFields()), link);
    EXPECT_TRUE(S_ISLNK(EntryOf(link).mode));
    EXPECT_EQ(QFile::symLinkTarget(link), file);
    EXPECT_EQ(ReadAll(file), WorkedExampleFile);
    EXPECT_EQ(FolderOf(folder.path()).size(), 2u) << "no temporary left";
}

} // namespace
