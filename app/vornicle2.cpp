// Vornicle: start-up. The ephemeris constants are set before main runs; ProgramMain
// creates the windows, the main one first, and runs the message loop until it closes.
#include "app/About.h"
#include "app/OKCANCL1.h"
#include "app/Unit1eng.h"
#include "app/about2.h"
#include "platform/qt/application.h"

#include <QApplication>

#include <signal.h>

// Sets the title, creates the four windows hidden, runs the loop; the windows are
// destroyed, the last created first, when the main window has closed.
static void ProgramMain()
{
    platform::TApplication *application = platform::Application;
    application->Initialize();
    application->SetTitle(QStringLiteral("Vornicle 1.1"));
    application->CreateForm(Form1);
    application->CreateForm(AboutBox);
    application->CreateForm(Tips);
    application->CreateForm(AboutBox1);
    application->Run();
}

// A file that outgrows the process's size limit raises SIGXFSZ, which would end the
// program with the user's entries. Caught, the write fails with EFBIG instead and the save
// reports it. A handler, not SIG_IGN: programs started from here (the browser) get the
// default again.
static void FileSizeLimitReached(int) {}

static void CatchFileSizeLimit()
{
    struct sigaction action {};
    action.sa_handler = FileSizeLimitReached;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGXFSZ, &action, nullptr);
}

int main(int argc, char *argv[])
{
    // Before the toolkit starts: it may write caches and settings of its own.
    CatchFileSizeLimit();
    QApplication platformApplication(argc, argv);
    ProgramMain();
    return 0;
}
