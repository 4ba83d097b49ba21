// The PDF print queue that the test services set up: where its files land, reading them.
#pragma once

#include <QString>
#include <QStringList>

// The system's default printer when it is a cups-pdf queue, with its output folder.
struct PdfQueue {
    QString Printer; // the queue's name
    QString Folder;  // where it writes the PDFs

    // The default printer's queue; on failure Why says what is missing.
    static bool Find(PdfQueue &Queue, QString &Why);
    // The PDF files in the folder now.
    QStringList Files() const;
    // The number of the queue's latest job, done or not; 0 before the first.
    int LastJob() const;
    // The first whole PDF that is not among Before and is titled Title (other programs
    // may print on the queue meanwhile); empty when none comes within the time limit.
    QString WaitForNew(const QStringList &Before, const QString &Title);
    // Deletes the PDFs that WaitForNew returned.
    void RemoveReceived();

private:
    QStringList Received;
};

// The output of a command, or empty when it fails or takes longer than ten seconds;
// Why, when given, then says so, and is emptied when the command succeeds.
QString CommandOutput(const QString &Program, const QStringList &Arguments, QString *Why = nullptr);

// The numbers of Queue's jobs, done or not, on the print server this process uses.
QList<int> QueueJobs(const QString &Queue);

// The text of a PDF with its layout kept (pdftotext -layout).
QString PdfText(const QString &Pdf);

// The lines of a PDF's text that hold more than blanks, each with its runs of blanks
// made single, since the layout only approximates them.
QStringList PrintedLines(const QString &Pdf);

// Lines with their runs of blanks made single and no blanks at either end.
QStringList Simplified(QStringList Lines);

// One field of the PDF's information dictionary, such as "Title" or "Pages" (pdfinfo).
QString PdfInfo(const QString &Pdf, const QString &Field);
