// Saves a picture of a window when PETALWICK_SHOTS names a folder (for looking at the windows).
#pragma once

#include <QDir>
#include <QWidget>

namespace pw::test {

inline void shot(QWidget* w, const char* name) {
    const QByteArray folder = qgetenv("PETALWICK_SHOTS");
    if (!folder.isEmpty()) w->grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(name)));
}

}  // namespace pw::test
