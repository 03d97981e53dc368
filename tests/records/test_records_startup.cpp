// Start-up opens the records on a worker thread: the same file and key as ever, and what the records
// have to say still comes before any window.
#include "records/RecordsFixture.h"
#include "shell/WidgetUi.h"
#include "shell/frmMain.h"
#include "support/TestProgram.h"
#include "support/WidgetProgram.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

namespace {

QString recordsFile(const QTemporaryDir& dir) { return QDir(dir.path()).filePath(QStringLiteral("HOF.mdb")); }

// A records file keyed with another password.
void writeForeignFile(const QString& path) {
    Database other;
    ASSERT_FALSE(other.open(path, "other", Database::Mode::Create));
    ASSERT_FALSE(other.exec(QStringLiteral("CREATE TABLE x (y)")));
}

}  // namespace

TEST(RecordsStartUp, AFileKeyedByTheEngineFromThePasswordOpensWithItsRecords) {
    // The file as the engine itself keys it from the records password, with one record.
    TestProgram t;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(recordsFile(t.dir)).constData(), &db), SQLITE_OK);
    sqlite3_key(db, "%tq?52w", 7);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE [SingleStats] ([PlayerName] TEXT(20),[DateWon] TEXT(10),[Score] INTEGER,"
                           "[YakuCount] INTEGER);"
                           "INSERT INTO SingleStats VALUES ('Ann', '09/09/2001', 40, 1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    t.p().Main();
    EXPECT_TRUE(t.ui.boxes.empty());
    ASSERT_TRUE(t.p().records.isOpen());
    EXPECT_TRUE(t.p().records.GetHallOfFameText(0).startsWith(QStringLiteral("Ann,09/09/2001,40,1,")));
    EXPECT_TRUE(t.p().records.database().hasTable(QStringLiteral("TournamentStats")));   // the missing one made
}

TEST(RecordsStartUp, AWrongPasswordBoxComesBeforeTheSplashAndTheMainWindow) {
    TestProgram t;
    writeForeignFile(recordsFile(t.dir));
    size_t boxesBeforeSplash = 0;
    bool mainBeforeSplash = true;
    const auto splash = t.ui.onShow[Dialog::Splash];
    t.ui.onShow[Dialog::Splash] = [&] {
        boxesBeforeSplash = t.ui.boxes.size();
        mainBeforeSplash = t.ui.mainWindowShown;
        splash();
    };
    t.p().Main();
    EXPECT_EQ(boxesBeforeSplash, 1u);
    EXPECT_FALSE(mainBeforeSplash);
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].title, QStringLiteral("Invalid Password"));
    EXPECT_EQ(t.ui.timesShown(Dialog::Splash), 1);
    EXPECT_TRUE(t.ui.mainWindowShown);
    EXPECT_FALSE(t.p().records.isOpen());
}

TEST(RecordsStartUp, OutsideStartUpTheRecordsBoxesShowAtOnce) {
    // Opened again after start-up, the records' box is shown while they open, not held back.
    TestProgram t;
    t.p().Main();
    ASSERT_TRUE(t.p().records.isOpen());
    t.p().records.CloseHallOfFame();
    QFile::remove(recordsFile(t.dir));
    writeForeignFile(recordsFile(t.dir));
    t.p().records.InitHallOfFame();
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].title, QStringLiteral("Invalid Password"));
}

TEST(RecordsStartUpWindows, TheWrongPasswordBoxIsUpBeforeTheMainWindowIsOnScreen) {
    WidgetProgram wp(WidgetProgram::Start::Later);
    writeForeignFile(recordsFile(wp.dir));
    WidgetUi& ui = wp.ui;
    Program& p = wp.p();
    QString title;
    bool mainOnScreen = true;
    bool standsAlone = false;
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(5, answer);
            return;
        }
        title = box->windowTitle();
        mainOnScreen = ui.mainWindow() && ui.mainWindow()->isVisible();
        standsAlone = box->parentWidget() == nullptr;
        box->accept();
    };
    QTimer::singleShot(0, answer);
    p.Main();
    EXPECT_EQ(title, QStringLiteral("Invalid Password"));
    EXPECT_FALSE(mainOnScreen);
    EXPECT_TRUE(standsAlone);
    ASSERT_NE(ui.mainWindow(), nullptr);
    EXPECT_TRUE(ui.mainWindow()->isVisible());   // the game goes on without records
}
