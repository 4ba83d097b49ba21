// Plain-text files as the program writes them.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Writes Lines to the file Path: each line followed by CR LF, the last one too, in the
// locale's encoding with no byte-order mark. Creates the file or replaces it whole; when
// the write fails any old file stays as it was. A symbolic link is followed: the file it
// points to is replaced. Throws EFCreateError "Cannot create file <Path>" when the file
// cannot be created or written, and when Path is not a regular file (a folder, a device,
// a FIFO, a socket), which is left as it is.
void SaveLinesToFile(const QStringList &Lines, const QString &Path);

} // namespace platform
