// Files as bytes, for tests of what the program reads and writes.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace pw::test {

// The file's bytes; "<unreadable>" when it cannot be read.
inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Writes the file afresh; false when it cannot be written.
inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace pw::test
