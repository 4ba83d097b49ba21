// A print server of the tests' own: a cupsd with its own folder and socket, so that a
// test can make a queue refuse, stop or vanish without touching the system's scheduler.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class TPrivateCups {
public:
    // Makes the folder and names its socket in CUPS_SERVER; call before anything in the
    // process asks CUPS (Qt's print support included), since libcups reads it once.
    // The process's temporary files (TMPDIR) go into a folder of its own too.
    TPrivateCups();
    ~TPrivateCups();
    TPrivateCups(const TPrivateCups &) = delete;
    TPrivateCups &operator=(const TPrivateCups &) = delete;

    // Starts a scheduler with no queues and no jobs; false, with Why, when it does not come up.
    bool Start(QString &Why);
    // Ends the scheduler, if it runs; bounded.
    void Stop();
    // Freezes the scheduler (SIGSTOP): it keeps its socket but answers nothing.
    void Freeze();
    // Adds Queue, accepting and enabled, printing PDFs into nothing, as the default
    // printer; Options are lpadmin's "-o" settings. False, with Why, on failure.
    bool AddQueue(const QString &Queue, const QStringList &Options, QString &Why);

    // Runs a CUPS command (lpadmin, cupsreject, ...) against this server, as CommandOutput.
    QString Command(const QString &Program, const QStringList &Arguments, QString *Why = nullptr) const;
    // An attribute of a job as the server reports it, such as "job-state" ("completed")
    // or "job-impressions-completed" ("1"); empty when the server does not tell.
    QString JobAttribute(const QString &Queue, int Job, const QString &Name) const;

private:
    QString Path(const QString &Name) const;

    QTemporaryDir Folder;
    std::unique_ptr<QProcess> Scheduler;
};

// The server of the running test program, made by its main before Qt starts.
extern TPrivateCups *PrivateCups;
