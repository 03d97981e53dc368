// Saves a picture of a window when PETALWICK_SHOTS names a folder (for looking at the windows).
#pragma once

#include <QDir>
#include <QImage>
#include <QWidget>

namespace pw::test {

inline void keepShot(const QImage& img, const char* name) {
    const QByteArray folder = qgetenv("PETALWICK_SHOTS");
    if (!folder.isEmpty()) img.save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(name)));
}

inline void shot(QWidget* w, const char* name) {
    if (!qEnvironmentVariableIsEmpty("PETALWICK_SHOTS")) keepShot(w->grab().toImage(), name);
}

}  // namespace pw::test
