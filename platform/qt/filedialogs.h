// The save dialog.
#pragma once

#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

namespace platform {

// Runs a modal file dialog in place of its own event loop and returns its result code
// (QDialog::Accepted or Rejected); the seam through which tests answer a dialog.
using TFileDialogHook = std::function<int(QFileDialog &)>;

// Asks for the name of a file to write. It accepts a new name, asks before an existing
// file is replaced, and has no read-only box.
class TSaveDialog {
public:
    explicit TSaveDialog(QWidget *Owner = nullptr, const QString &DefaultExt = {},
                         const QString &Filter = {})
        : DefaultExt(DefaultExt), Filter(Filter), Owner(Owner)
    {
    }

    QString FileName;   // in: the name proposed, empty or a path; out: the chosen full path
    QString DefaultExt; // extension given to a typed name that has none, with or without dot
    QString Filter;     // file types as "Description|*.ext" pairs, '|' between all parts

    // Shows the dialog; true and FileName set when the user confirms a file, false and
    // FileName unchanged when the user cancels. Throws nothing.
    bool Execute();
    // Replaces the modal run of every save dialog; an empty hook restores it.
    static void SetExecuteHook(TFileDialogHook Hook);

private:
    QWidget *Owner;
};

} // namespace platform
