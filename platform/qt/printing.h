// The current printer, the print and printer setup dialogs, and printing a text.
#pragma once

#include <QString>

#include <functional>

class QFont;
class QPrintDialog;
class QPrinter;
class QWidget;

namespace platform {

// The printer that prints use: the one last confirmed in a print or printer setup
// dialog, at first the system's default printer. Lives until the application ends.
// Throws Exception "There is no default printer currently selected" when the system
// has no default printer and none has been chosen.
QPrinter &Printer();

// Prints Text as one job titled Title on Target, from the top left corner of the
// printable area over its full width and height, in Font, going on to a new page only
// where the next line does not fit; an empty Text gives one empty page. Waits a few
// seconds at most for the job's fate. Throws Exception "Printer selected is not valid"
// when Target cannot start the job, "Printing on <printer> failed" when the printout
// cannot be made, and "Printing on <printer> failed: <why>" when the print server
// refuses the job or cannot be reached, or the job is canceled, aborted or stopped, or
// completes without a page.
void PrintText(QPrinter &Target, const QString &Title, const QString &Text, const QFont &Font);

// Runs a modal dialog in place of its own event loop and returns its result code
// (QDialog::Accepted or Rejected); the seam through which tests answer a dialog. A hook
// confirms with the dialog's accept(), which hands its choice to the printer.
using TPrintDialogHook = std::function<int(QPrintDialog &)>;

// The print dialog: the printer, its properties and the number of copies, with no
// page range, no selection and no printing to a file.
class TPrintDialog {
public:
    explicit TPrintDialog(QWidget *Owner = nullptr) : Owner(Owner) {}
    // Shows the dialog for Printer(); true when confirmed, and the choice is then
    // Printer()'s. Throws as Printer() does, before the dialog opens.
    bool Execute();
    // Replaces the modal run of every print dialog; an empty hook restores it.
    static void SetExecuteHook(TPrintDialogHook Hook);

private:
    QWidget *Owner;
};

// The printer setup: the same choice of printer and settings under the title
// "Print Setup", confirmed with OK; prints nothing.
class TPrinterSetupDialog {
public:
    explicit TPrinterSetupDialog(QWidget *Owner = nullptr) : Owner(Owner) {}
    // As TPrintDialog::Execute.
    bool Execute();
    // Replaces the modal run of every printer setup dialog; an empty hook restores it.
    static void SetExecuteHook(TPrintDialogHook Hook);

private:
    QWidget *Owner;
};

} // namespace platform
