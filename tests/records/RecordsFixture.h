// Helpers for the records tests: a records store in a private folder.
#pragma once

#include "records/HallofFame.h"
#include "support/FilePermissions.h"
#include "support/Files.h"
#include "support/ScriptedUi.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

}  // namespace pw::test
