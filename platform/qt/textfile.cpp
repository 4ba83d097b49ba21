#include "platform/qt/textfile.h"

#include "platform/exceptions.h"

#include <QSaveFile>
#include <QStringEncoder>

namespace platform {

void SaveLinesToFile(const QStringList &Lines, const QString &Path)
{
    static const QString LineEnd = QStringLiteral("\r\n");
    QStringEncoder encode(QStringConverter::System);
    QByteArray bytes;
    for (const QString &line : Lines)
        bytes += encode(line + LineEnd);

    // The old file is replaced only once the new one is written in full. A failed
    // flush must stop here: commit() would put the short file in place all the same.
    QSaveFile file(Path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()
        || !file.commit())
        throw EFCreateError("Cannot create file " + Path.toStdString());
}

} // namespace platform
