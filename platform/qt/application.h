// TApplication: the program's application object. Holds the title and the help file,
// creates and owns the windows, runs the message loop, and runs every event handler
// through one dispatcher that shows an escaping exception in the error box.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace platform {

class TApplication {
public:
    // Prepares the object for a run: no windows, no main form. A QApplication must exist.
    void Initialize();

    // The title: the caption of the error box.
    QString Title() const { return FTitle; }
    void SetTitle(const QString &Title);

    // The help file that HelpJump opens; a bare name or a path.
    QString HelpFile;

    // Shows the help topic Topic of HelpFile in the help viewer; true once asked.
    bool HelpJump(const QString &Topic);

    // Creates a window of class Form, hidden, into Reference; the first one created becomes
    // the main form. The application owns it until DestroyForms, which resets Reference.
    template <typename Form>
    void CreateForm(Form *&Reference)
    {
        Reference = new Form();
        Reference->hide();
        Adopt(Reference, [&Reference] { Reference = nullptr; });
    }

    // The first window created since Initialize, or null.
    QWidget *MainForm() const { return Forms.empty() ? nullptr : Forms.front().Window; }

    // Shows the main form and runs the message loop until it closes, then destroys the
    // windows, the last created first.
    void Run();

    // Destroys every window, the last created first, and resets their references.
    void DestroyForms();

    // Runs Handler; an exception escaping it ends it and is shown by ShowException.
    void Dispatch(const std::function<void()> &Handler);

    // Shows Message in the error box: a critical message box captioned with the title,
    // with one OK button, modal over the active window.
    void ShowException(const QString &Message);

    // Receives what the error box would show, in place of the box; an empty hook
    // restores the box. The seam through which tests see errors.
    using TErrorBoxHook = std::function<void(const QString &Caption, const QString &Message)>;
    static void SetErrorBoxHook(TErrorBoxHook Hook);

private:
    struct TOwnedForm {
        QWidget *Window;
        std::function<void()> Forget;
    };
    void Adopt(QWidget *Window, std::function<void()> Forget);

    QString FTitle;
    std::vector<TOwnedForm> Forms;
};

// The one application object.
extern TApplication *Application;

} // namespace platform
