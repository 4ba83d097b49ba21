#include "platform/qt/textfile.h"

#include "platform/exceptions.h"

#include <QFile>
#include <QSaveFile>
#include <QStringEncoder>

#include <sys/stat.h>

namespace platform {

namespace {

// True when Path names something other than a regular file, through any symbolic links:
// a folder, a device, a FIFO or a socket. Saving puts a new file in its place, which must
// never replace such an entry; nothing is opened, so a FIFO without a reader cannot block.
bool IsSpecialEntry(const QString &Path)
{
    struct stat entry {};
    return ::stat(QFile::encodeName(Path).constData(), &entry) == 0 && !S_ISREG(entry.st_mode);
}

} // namespace

void SaveLinesToFile(const QStringList &Lines, const QString &Path)
{
    const std::string failure = "Cannot create file " + Path.toStdString();
    if (IsSpecialEntry(Path))
        throw EFCreateError(failure);

    static const QString LineEnd = QStringLiteral("\r\n");
    QStringEncoder encode(QStringConverter::System);
    QByteArray bytes;
    for (const QString &line : Lines)
        bytes += encode(line + LineEnd);

    // The old file is replaced only once the new one is written in full. A short write
    // (a full disk, a file size limit) or a failed flush must stop here: commit() would
    // put the short file in place all the same. commit() itself fails when the rename does.
    QSaveFile file(Path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()
        || !file.commit())
        throw EFCreateError(failure);
}

} // namespace platform
