#include "platform/DataFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pw {

FileKind fileKind(const QString& path) {
    if (path.isEmpty()) return FileKind::Missing;
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) == 0) return S_ISREG(st.st_mode) ? FileKind::Regular : FileKind::Other;
    // A link that leads nowhere still stands in the file's place.
    return ::lstat(native.constData(), &st) == 0 ? FileKind::Other : FileKind::Missing;
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes) {
    // Opening without waiting: a FIFO with no writer would otherwise hold the open for ever. What
    // was opened is then checked, so that nothing can be swapped in between a look and the open.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes;
    char chunk[4096];
    while (bytes.size() < maxBytes) {
        const ssize_t n = ::read(fd, chunk, static_cast<size_t>(std::min<qint64>(sizeof chunk, maxBytes - bytes.size())));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.append(chunk, n);
    }
    ::close(fd);
    return bytes;
}

bool isWritableFolder(const QString& folder) {
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".petalwick-XXXXXX")));
    return probe.open();
}

QString dataFileFolder(const QString& fileName, const QString& programFolder, const QString& userFolder) {
    if (!programFolder.isEmpty() && fileKind(QDir(programFolder).filePath(fileName)) != FileKind::Missing)
        return programFolder;
    if (isWritableFolder(programFolder)) return programFolder;
    if (!userFolder.isEmpty() && QDir().mkpath(userFolder)) return userFolder;
    return {};
}

}  // namespace pw
