// Vornicle: start-up. The ephemeris constants are set before main runs; ProgramMain
// creates the windows, the main one first, and runs the message loop until it closes.
#include "app/About.h"
#include "app/OKCANCL1.h"
#include "app/Unit1eng.h"
#include "app/about2.h"
#include "platform/qt/application.h"

#include <QApplication>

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

int main(int argc, char *argv[])
{
    QApplication platformApplication(argc, argv);
    ProgramMain();
    return 0;
}
