// The help viewer: one non-modal window that shows the program's HTML help file.
#pragma once

#include <QString>

namespace platform {

// The file that ShowHelp opens for HelpFile: HelpFile itself when it is an absolute path,
// else HelpFile in the working directory when a file (not a folder) of that name is there,
// else the one in the data folder (HelpDataFolder()). Empty when neither is a file.
QString FindHelpFile(const QString &HelpFile);

// The program's data folder: <folder of the executable>/../share/vornicle, cleaned.
QString HelpDataFolder();

// Shows HelpFile (found as FindHelpFile says) at the anchor Topic in the help window, raising
// it; the window is created on first use and reused. An empty Topic shows the top. A missing
// or unreadable file is said so inside the help window, and so is a file that is not a help
// page: not HTML text in UTF-8, or larger than 1 MiB. Needs a QApplication; throws nothing.
void ShowHelp(const QString &HelpFile, const QString &Topic);

} // namespace platform
