/*
 * Runs the application's life cycle: windows are registered with Adopt, Run shows the main one and
 * enters Qt's event loop, and all are destroyed when it ends. Dispatch wraps a handler so that
 * whatever it throws ends in an error box, or in the hook if one is set.
 */
#include "platform/qt/application.h"

#include "platform/exceptions.h"
#include "platform/qt/helpviewer.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

namespace platform {

namespace {

TApplication TheApplication;

TApplication::TErrorBoxHook &ErrorBoxHook()
{
    // A function-local static is built on first use, so the hook is ready whatever the order of
    // static initialization.
    static TApplication::TErrorBoxHook hook;
    return hook;
}

} // namespace

TApplication *Application = &TheApplication;

void TApplication::Initialize()
{
    DestroyForms();
    HelpFile.clear();
}

void TApplication::SetTitle(const QString &Title)
{
    // Not Qt's display name: that would be appended to every window's caption.
    FTitle = Title;
}

bool TApplication::HelpJump(const QString &Topic)
{
    ShowHelp(HelpFile, Topic);
    return true;
}

void TApplication::Adopt(QWidget *Window, std::function<void()> Forget)
{
    Forms.push_back({Window, std::move(Forget)});
}

void TApplication::Run()
{
    // Without a main form the event loop is skipped, but adopted windows are still destroyed.
    if (QWidget *main = MainForm()) {
        main->show();
        main->activateWindow();
        QApplication::exec();
    }
    DestroyForms();
}

void TApplication::DestroyForms()
{
    while (!Forms.empty()) {
        // Windows go in reverse order of adoption. The entry is copied and removed first, so the
        // list never holds a deleted window; Forget runs after the deletion.
        TOwnedForm last = Forms.back();
        Forms.pop_back();
        delete last.Window;
        last.Forget();
    }
}

void TApplication::Dispatch(const std::function<void()> &Handler)
{
    try {
        // Exception derives from std::exception, so its handler must stand first to have its text
        // read as UTF-8.
        Handler();
    } catch (const Exception &error) {
        ShowException(QString::fromStdString(error.Message()));
    } catch (const std::exception &error) {
        ShowException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowException(QStringLiteral("Unknown exception"));
    }
}

void TApplication::ShowException(const QString &Message)
{
    if (ErrorBoxHook()) {
        ErrorBoxHook()(FTitle, Message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, FTitle, Message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void TApplication::SetErrorBoxHook(TErrorBoxHook Hook)
{
    ErrorBoxHook() = std::move(Hook);
}

} // namespace platform
