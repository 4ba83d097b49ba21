/*
 * Finds the cups-pdf queue behind the default printer and reads back what was printed on it, by
 * running command-line tools and watching the output folder. Find has to succeed first, since the
 * other members use the Printer and Folder it fills in. A caller lists Files before printing and
 * hands that list to WaitForNew, which polls for a new file and records it for RemoveReceived. The
 * tools all run through CommandOutput, whose empty result on failure turns into empty lists and
 * fields further up.
 */
#include "tests/report/pdf_queue.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <pwd.h>
#include <unistd.h>

namespace {

// The "Out" folder of a cups-pdf configuration, with ${USER} and ${HOME} filled in.
QString OutFolder(const QString &conf)
{
    QFile file(conf);
    // An unreadable configuration gives an empty folder, which Find reports as a failure.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString out = "/var/spool/cups-pdf/${USER}"; // cups-pdf's own default
    // The last "Out " line wins. A line starting with "#" does not match, so the default stays in
    // force.
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("Out "))
            out = QString::fromUtf8(line.mid(4)).trimmed();
    }
    // With no password entry the placeholders stay in the path.
    const passwd *user = getpwuid(geteuid());
    if (user) {
        out.replace("${USER}", QString::fromLocal8Bit(user->pw_name));
        out.replace("${HOME}", QString::fromLocal8Bit(user->pw_dir));
    }
    return out;
}

} // namespace

// Runs the program directly, not through a shell, so arguments need no quoting. Success takes a
// normal exit with code 0.
QString CommandOutput(const QString &Program, const QStringList &Arguments, QString *Why)
{
    static constexpr int LimitMs = 10000;
    QProcess process;
    process.start(Program, Arguments);
    const bool finished = process.waitForFinished(LimitMs);
    // Also true when the program could not be started; kill then has nothing to do. Otherwise the
    // second wait lets the killed process end before its state is read.
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // A program that never started has written no error output, so Qt's own text is used.
        if (Why)
            *Why = Program + " " + Arguments.join(' ') + " failed: "
                + (process.error() == QProcess::FailedToStart
                       ? process.errorString()
                       : QString::fromUtf8(process.readAllStandardError()).trimmed());
        return {};
    }
    if (Why)
        Why->clear();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Fills Queue step by step, so after a failure Printer may be set while Folder is empty.
bool PdfQueue::Find(PdfQueue &Queue, QString &Why)
{
    Queue.Printer = QPrinterInfo::defaultPrinterName();
    if (Queue.Printer.isEmpty()) {
        Why = "no default printer (scripts/test-services.sh sets up the PDF queue)";
        return false;
    }
    // "device for NAME: cups-pdf:/INSTANCE"
    const QString device = CommandOutput("lpstat", {"-v", Queue.Printer}).trimmed();
    const QRegularExpressionMatch uri = QRegularExpression("cups-pdf:/(\\S*)$").match(device);
    if (!uri.hasMatch()) {
        Why = "the default printer " + Queue.Printer + " is not a cups-pdf queue: " + device;
        return false;
    }
    // "cups-pdf:/" gives an empty instance and cups-pdf.conf; "cups-pdf:/Lab" gives
    // cups-pdf-Lab.conf.
    const QString instance = uri.captured(1);
    const QString conf = instance.isEmpty() ? "/etc/cups/cups-pdf.conf"
                                            : "/etc/cups/cups-pdf-" + instance + ".conf";
    Queue.Folder = OutFolder(conf);
    if (Queue.Folder.isEmpty() || !QDir(Queue.Folder).exists()) {
        Why = "no output folder for " + Queue.Printer + " in " + conf;
        return false;
    }
    return true;
}

QStringList PdfQueue::Files() const
{
    return QDir(Folder).entryList({"*.pdf"}, QDir::Files, QDir::Name);
}

// Takes the largest number, so the order in which lpstat lists jobs does not matter.
int PdfQueue::LastJob() const
{
    int last = 0;
    for (int job : QueueJobs(Printer))
        last = qMax(last, job);
    return last;
}

QString PdfQueue::WaitForNew(const QStringList &Before, const QString &Title)
{
    static constexpr int LimitMs = 60000;
    static constexpr int PollMs = 100;
    // The parentheses also keep an empty title, "()", apart from the empty answer of a failed
    // pdfinfo.
    const QString title = "(" + Title + ")"; // as pdfinfo shows it
    QHash<QString, qint64> sizes; // of the files seen, at the last look
    const QDeadlineTimer deadline(LimitMs);
    while (!deadline.hasExpired()) {
        for (const QString &name : Files()) {
            if (Before.contains(name))
                continue;
            const QString pdf = QDir(Folder).filePath(name);
            const qint64 size = QFileInfo(pdf).size();
            // Whole once its size holds from one look to the next.
            const bool settled = sizes.value(name, -1) == size;
            sizes[name] = size;
            // A steady size alone is not enough: a file may stay at 0 bytes for two looks, but
            // pdfinfo then gives no title and the search goes on.
            if (settled && PdfInfo(pdf, "Title") == title && !PdfInfo(pdf, "Pages").isEmpty()) {
                Received << pdf;
                return pdf;
            }
        }
        QThread::msleep(PollMs);
    }
    return {};
}

void PdfQueue::RemoveReceived()
{
    for (const QString &pdf : Received)
        QFile::remove(pdf);
    Received.clear();
}

// The blank after the digits keeps queues apart: for "Lab", the line "Lab-2-12 ..." of queue
// "Lab-2" does not match.
QList<int> QueueJobs(const QString &Queue)
{
    // "QUEUE-12  root  1024  Mon Dec 21 ..." per job
    const QRegularExpression id("^" + QRegularExpression::escape(Queue) + "-(\\d+)\\s",
                                QRegularExpression::MultilineOption);
    QList<int> jobs;
    auto found = id.globalMatch(CommandOutput("lpstat", {"-W", "all", "-o", Queue}));
    while (found.hasNext())
        jobs << found.next().captured(1).toInt();
    return jobs;
}

// The last "-" sends the text to standard output, where CommandOutput collects it.
QString PdfText(const QString &Pdf)
{
    return CommandOutput("pdftotext", {"-layout", Pdf, "-"});
}

QStringList PrintedLines(const QString &Pdf)
{
    QStringList lines;
    for (const QString &line : PdfText(Pdf).split('\n'))
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    return lines;
}

// Blank lines stay as empty entries, unlike in PrintedLines.
QStringList Simplified(QStringList Lines)
{
    for (QString &line : Lines)
        line = line.simplified();
    return Lines;
}

QString PdfInfo(const QString &Pdf, const QString &Field)
{
    const QString info = CommandOutput("pdfinfo", {Pdf});
    const QRegularExpression line("^" + QRegularExpression::escape(Field) + ":\\s*(.*)$",
                                  QRegularExpression::MultilineOption);
    // A missing field or a failed command gives no match, and so an empty string.
    return line.match(info).captured(1).trimmed();
}
