// The program's windows as start-up creates them, for the tests of one window.
#pragma once

#include "app/About.h"
#include "app/OKCANCL1.h"
#include "app/Unit1eng.h"
#include "app/about2.h"
#include "platform/qt/application.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace testsupport {

// Creates the four windows hidden, in start-up order, under the title "Vornicle 1.1";
// destroys them, the last created first, at the end of its scope.
class TProgramWindows {
public:
    TProgramWindows()
    {
        platform::Application->Initialize();
        platform::Application->SetTitle(QStringLiteral("Vornicle 1.1"));
        platform::Application->CreateForm(Form1);
        platform::Application->CreateForm(AboutBox);
        platform::Application->CreateForm(Tips);
        platform::Application->CreateForm(AboutBox1);
    }
    ~TProgramWindows() { platform::Application->DestroyForms(); }
    TProgramWindows(const TProgramWindows &) = delete;
    TProgramWindows &operator=(const TProgramWindows &) = delete;

    // Shows the main window as the message loop does and waits until it is active,
    // which runs its first activation. False when it never becomes active.
    bool ShowMainWindow()
    {
        Form1->show();
        Form1->activateWindow();
        return QTest::qWaitForWindowActive(Form1);
    }
};

// Makes a fresh empty folder the working directory for its scope, then restores the
// previous one and removes the folder.
class TScratchWorkingDirectory {
public:
    TScratchWorkingDirectory() : Previous(QDir::currentPath()) { QDir::setCurrent(Folder.path()); }
    ~TScratchWorkingDirectory() { QDir::setCurrent(Previous); }
    TScratchWorkingDirectory(const TScratchWorkingDirectory &) = delete;
    TScratchWorkingDirectory &operator=(const TScratchWorkingDirectory &) = delete;

    QString Path() const { return Folder.path(); }
    // The path of Name inside the folder.
    QString File(const QString &Name) const { return Folder.filePath(Name); }

private:
    QString Previous;
    QTemporaryDir Folder;
};

} // namespace testsupport
