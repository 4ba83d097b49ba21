/*
 * Builds a Qt save dialog from the caller's fields, runs it modally or hands it to the hook, and
 * writes the choice back to FileName only on acceptance.
 */
#include "platform/qt/filedialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace platform {

namespace {

// One hook shared by every save dialog; while it is empty, Execute runs the dialog itself.
TFileDialogHook SaveHook;

// "Text (*.txt)|*.txt|All|*" as the name filters "Text (*.txt)" and "All (*)".
QStringList NameFilters(const QString &filter)
{
    // Takes the parts two by two: "Web|*.htm;*.html" becomes "Web (*.htm *.html)". A last part
    // without a partner is dropped, and empty text yields no filters.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QStringLiteral("(%1)").arg(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << (parts[i].endsWith(patterns) ? parts[i] : parts[i] + QLatin1Char(' ') + patterns);
    }
    return filters;
}

} // namespace

bool TSaveDialog::Execute()
{
    QFileDialog dialog(Owner);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = NameFilters(Filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    QString extension = DefaultExt;
    if (extension.startsWith(QLatin1Char('.')))
        extension.remove(0, 1);
    dialog.setDefaultSuffix(extension);
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);

    // The hook gets the fully configured dialog, and whatever it selects there is read back below.
    const int result = SaveHook ? SaveHook(dialog) : dialog.exec();
    const QStringList chosen = dialog.selectedFiles();
    if (result != QDialog::Accepted || chosen.isEmpty())
        return false;
    FileName = QFileInfo(chosen.first()).absoluteFilePath();
    return true;
}

void TSaveDialog::SetExecuteHook(TFileDialogHook Hook)
{
    SaveHook = std::move(Hook);
}

} // namespace platform
