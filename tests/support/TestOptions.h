// The options of a copy of the game in a test: its data files in the test's own folder, the per-user
// folder inside that folder too (so that no test can touch the real one), and the test's timer scale.
#pragma once

#include "shell/Program.h"

#include <QDir>
#include <QString>

namespace pw::test {

inline Program::Options testOptions(const QString& dir, double tickScale) {
    Program::Options o;
    o.dataFolder = dir;
    o.userFolder = QDir(dir).filePath(QStringLiteral("user"));
    o.tickScale = tickScale;
    return o;
}

}  // namespace pw::test
