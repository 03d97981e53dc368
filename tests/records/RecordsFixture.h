// Helpers for the records tests: a records store in a private folder, files as bytes, and a way to
// let the file system's permissions apply even to root.
#pragma once

#include "records/HallofFame.h"
#include "support/ScriptedUi.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace pw::test {

struct RecordsStore {
    RecordsStore() {
        hof.folder = dir.path();
        hof.today = [this] { return date; };
    }
    QString file() const { return QDir(dir.path()).filePath(QStringLiteral("HOF.mdb")); }

    QTemporaryDir dir;
    ScriptedUi ui;
    bool ended = false;
    QDate date{2001, 9, 9};
    HallofFame hof{ui, [this] { ended = true; }};
};

inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

// While it lives, the calling thread runs without the capabilities that let root read and write
// any file, so permission bits apply as they do to a player. ok() is false where that is impossible.
class FilePermissionsApply {
public:
    FilePermissionsApply() {
        if (geteuid() != 0) {
            m_ok = true;
            return;
        }
        m_hdr.version = _LINUX_CAPABILITY_VERSION_3;
        m_hdr.pid = 0;
        if (syscall(SYS_capget, &m_hdr, m_saved) != 0) return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_dropped = syscall(SYS_capset, &m_hdr, reduced) == 0;
        m_ok = m_dropped;
    }
    ~FilePermissionsApply() {
        if (m_dropped) syscall(SYS_capset, &m_hdr, m_saved);
    }
    FilePermissionsApply(const FilePermissionsApply&) = delete;
    FilePermissionsApply& operator=(const FilePermissionsApply&) = delete;
    bool ok() const { return m_ok; }

private:
    __user_cap_header_struct m_hdr{};
    __user_cap_data_struct m_saved[2]{};
    bool m_ok = false;
    bool m_dropped = false;
};

}  // namespace pw::test
