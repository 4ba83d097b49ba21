/*
 * Runs a cupsd of its own inside a temporary folder and points this process's CUPS clients at its
 * socket through the environment. The constructor prepares the folder and the variables; a start
 * then empties the run folder, writes two configuration files, launches the daemon and polls until
 * it answers. Queue and job calls go through command-line tools and need a started scheduler to
 * act on. The socket's path and the client folders lie outside the run folder, so they stay the
 * same from one start to the next.
 */
#include "tests/report/private_cups.h"
#include "tests/report/pdf_queue.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

#include <csignal>
#include <cstdlib>

#include <sys/prctl.h>
#include <sys/stat.h>

namespace {

// Used twice in a start, for the launch and then afresh for the polling: a failing start can last
// about 20 s.
constexpr int StartMs = 10000;
// Also used twice, after the polite signal and after the kill, so stopping waits about 10 s at
// most.
constexpr int StopMs = 5000;
constexpr int PollMs = 50;

// True only when the whole text reached the file. The sizes compared are UTF-8 bytes, as write()
// counts them, and flush() brings out errors that buffering would hide.
bool Write(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(text.toUtf8()) == text.toUtf8().size() && file.flush();
}

} // namespace

TPrivateCups::TPrivateCups() : Folder(QDir::tempPath() + "/vornicle-cups-XXXXXX")
{
    // The scheduler runs its filters as another user when started by root: they must
    // reach the spool, the PPDs and the temporary files.
    chmod(QFile::encodeName(Folder.path()).constData(), 0755);
    QDir(Folder.path()).mkpath("home");
    QDir(Folder.path()).mkpath("client-tmp");
    // The final 1 overwrites a value inherited from the shell. A value that begins with a slash is
    // taken by libcups as a socket's path, not as a host name.
    setenv("CUPS_SERVER", QFile::encodeName(Path("cups.sock")).constData(), 1);
    // The test program's temporary files where no other process puts its own.
    setenv("TMPDIR", QFile::encodeName(Path("client-tmp")).constData(), 1);
    // No user's lpoptions or client.conf, no printer named by the environment.
    setenv("HOME", QFile::encodeName(Path("home")).constData(), 1);
    unsetenv("PRINTER");
    unsetenv("LPDEST");
}

TPrivateCups::~TPrivateCups()
{
    // The daemon must end while its folder still exists; the Folder member is removed only after
    // this body.
    Stop();
}

QString TPrivateCups::Path(const QString &Name) const
{
    return Folder.filePath(Name);
}

bool TPrivateCups::Start(QString &Why)
{
    // An earlier scheduler, frozen or not, must be gone before its files are removed.
    Stop();
    // A fresh server root: no queues, no jobs of an earlier start. Every file the
    // scheduler writes is named here, so that it leaves the system's scheduler alone.
    QDir(Path("run")).removeRecursively();
    QDir run(Path("run"));
    for (const char *sub : {"spool", "cache", "state", "log", "tmp", "ppd"})
        run.mkpath(sub);
    // Any user may create files here but delete only their own. A chmod is needed because the mode
    // mkpath gives is cut by the umask.
    chmod(QFile::encodeName(run.filePath("tmp")).constData(), 01777);

    const QString conf = run.filePath("cupsd.conf");
    const QString files = run.filePath("cups-files.conf");
    // The policy asks for no user, so lpadmin and the job queries work without a password.
    const bool written
        = Write(conf, QStringList{"Listen " + Path("cups.sock"), "Browsing No", "WebInterface No",
                                  "LogLevel info", "DefaultAuthType None",
                                  "<Location />", "Order allow,deny", "Allow all", "</Location>",
                                  "<Policy default>", "<Limit All>", "Order allow,deny", "Allow all",
                                  "</Limit>", "</Policy>", ""}
                          .join('\n'))
        && Write(files, QStringList{"ServerRoot " + run.path(), "RequestRoot " + run.filePath("spool"),
                                    "CacheDir " + run.filePath("cache"), "StateDir " + run.filePath("state"),
                                    "TempDir " + run.filePath("tmp"), "ErrorLog " + run.filePath("log/error_log"),
                                    "AccessLog " + run.filePath("log/access_log"),
                                    "PageLog " + run.filePath("log/page_log"),
                                    "Printcap " + run.filePath("printcap"), "FileDevice Yes", ""}
                            .join('\n'));
    if (!written) {
        Why = "cannot write the scheduler's configuration in " + run.path();
        return false;
    }

    Scheduler = std::make_unique<QProcess>();
    Scheduler->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that dies takes its scheduler along, frozen or not.
    Scheduler->setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // With -f cupsd stays in the foreground, so the process id that Freeze and Stop signal is the
    // daemon's own and not that of a parent that has already ended.
    Scheduler->start("cupsd", {"-f", "-c", conf, "-s", files});
    // This tells only that the program was launched; whether it listens is found out by the
    // polling below.
    if (!Scheduler->waitForStarted(StartMs)) {
        Why = "cupsd does not start (package cups): " + Scheduler->errorString();
        return false;
    }
    const QDeadlineTimer deadline(StartMs);
    while (!deadline.hasExpired()) {
        // A daemon that exits at once, for example over its configuration, ends the wait early.
        if (Scheduler->state() == QProcess::NotRunning)
            break;
        // "scheduler is not running" does not contain "is running", so only the positive answer
        // matches.
        if (Command("lpstat", {"-r"}).contains("is running"))
            return true;
        QThread::msleep(PollMs);
    }
    // The end of the log is where the reason stands. The process object is kept here; the next
    // Stop, Start or the destructor clears it.
    QFile log(run.filePath("log/error_log"));
    Why = "the private cupsd did not come up: "
        + (log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll().right(2000)) : QString("no log"));
    return false;
}

void TPrivateCups::Freeze()
{
    // processId() is 0 for a process that is not running, and kill() with 0 would stop the test
    // program's whole process group.
    if (Scheduler && Scheduler->state() != QProcess::NotRunning)
        kill(pid_t(Scheduler->processId()), SIGSTOP);
}

void TPrivateCups::Stop()
{
    if (!Scheduler)
        return;
    if (Scheduler->state() != QProcess::NotRunning) {
        // A stopped process acts on SIGTERM only once it is continued; for a running one SIGCONT
        // changes nothing.
        kill(pid_t(Scheduler->processId()), SIGCONT);
        Scheduler->terminate();
        if (!Scheduler->waitForFinished(StopMs)) {
            Scheduler->kill();
            Scheduler->waitForFinished(StopMs);
        }
    }
    Scheduler.reset();
}

bool TPrivateCups::AddQueue(const QString &Queue, const QStringList &Options, QString &Why)
{
    static const QString Ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
    if (!QFile::exists(Ppd)) {
        Why = "missing " + Ppd + " (package printer-driver-cups-pdf)";
        return false;
    }
    // The place of -E matters: after -p it enables the queue and accepts jobs, before it lpadmin
    // would read it as a demand for encryption.
    QStringList arguments{"-p", Queue, "-E", "-v", "file:///dev/null", "-P", Ppd};
    for (const QString &option : Options)
        arguments << "-o" << option;
    Command("lpadmin", arguments, &Why);
    if (!Why.isEmpty())
        return false;
    Command("lpadmin", {"-d", Queue}, &Why);
    return Why.isEmpty();
}

QString TPrivateCups::Command(const QString &Program, const QStringList &Arguments, QString *Why) const
{
    return CommandOutput(Program, Arguments, Why);
}

QString TPrivateCups::JobAttribute(const QString &Queue, int Job, const QString &Name) const
{
    // Written at the first query and reused by later ones; printer and job number come in as $uri
    // and $job.
    const QString test = Path("get-job.test");
    if (!QFile::exists(test)
        && !Write(test, "{\n OPERATION Get-Job-Attributes\n GROUP operation-attributes-tag\n"
                        " ATTR charset attributes-charset utf-8\n"
                        " ATTR naturalLanguage attributes-natural-language en\n"
                        " ATTR uri printer-uri $uri\n ATTR integer job-id $job\n"
                        " ATTR keyword requested-attributes all\n}\n"))
        return {};
    // The socket's path stands in the host part, its slashes encoded.
    const QString host = QString::fromLatin1(QUrl::toPercentEncoding(Path("cups.sock")));
    const QString printer = "ipp://" + host + "/printers/" + Queue;
    const QString answer = Command("ipptool", {"-tv", "-d", "job=" + QString::number(Job), printer, test});
    // For "job-state" the line "job-state (enum) = completed" gives "completed". The blank and
    // bracket demanded after the name keep "job-state-reasons" from matching.
    const QRegularExpression line("^\\s*" + QRegularExpression::escape(Name) + " \\([^)]*\\) = (.*)$",
                                  QRegularExpression::MultilineOption);
    // The request shows first, then the response.
    QString value;
    auto found = line.globalMatch(answer);
    // The last match wins; with no match the value stays empty.
    while (found.hasNext())
        value = found.next().captured(1).trimmed();
    return value;
}
