// The program's data files (the settings file, the records file): where each one lives, and reading
// one without ever blocking.
//
// A data file lives in the program's folder. A file that exists there is used from there, even when
// the folder is read-only; only a file that is missing there and cannot be created there lives in the
// per-user data folder. Whatever stands at a data file's path and is not a regular file (a FIFO, a
// device, a directory, a socket, a dangling link) is never opened for reading, never written and
// never replaced: the program runs without that file.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace pw {

// What stands at a path, found without opening it (following links).
enum class FileKind {
    Missing,   // nothing there
    Regular,   // a regular file (or a link to one)
    Other,     // anything else: FIFO, device, directory, socket, a link to nothing or to those
};
FileKind fileKind(const QString& path);

// The first maxBytes bytes of a regular file; nullopt when the path is not a regular file or cannot
// be read. Never blocks on what is not a regular file.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes);

// Whether a new file can be made in the folder (asked of the file system itself, which alone knows
// about read-only mounts and access lists).
bool isWritableFolder(const QString& folder);

// The folder of a data file: the program's folder when the file exists there (whatever it is) or can
// be created there, else the per-user data folder (made when missing). Empty when neither will do.
QString dataFileFolder(const QString& fileName, const QString& programFolder, const QString& userFolder);

}  // namespace pw
