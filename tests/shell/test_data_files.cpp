// The settings file and the records file where a player's system may hold surprises: something that
// is not a file in their place, a program folder that cannot be written, a records file that can be
// read but not written.
#include "records/HallofFame.h"
#include "support/FilePermissions.h"
#include "support/Files.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace pw;
using namespace pw::test;

namespace {

const QString kIni = QStringLiteral("HANAFUDA.ini");
const QString kHof = QStringLiteral("HOF.mdb");

// A copy of the game started with its program folder and per-user folder where a test wants them.
struct CopyIn {
    CopyIn(const QString& program, const QString& user) {
        Program::Options o = testOptions(program, 1.0);
        o.userFolder = user;
        p = std::make_unique<Program>(ui, o);
        ui.onShow[Dialog::Splash] = [this] { p->showMainWindow(); };
        p->Main();
    }
    ScriptedUi ui;
    std::unique_ptr<Program> p;
};

// What stands at a path, the link itself rather than what it leads to.
std::string kindAt(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return "nothing";
    if (S_ISFIFO(st.st_mode)) return "FIFO";
    if (S_ISDIR(st.st_mode)) return "directory";
    if (S_ISSOCK(st.st_mode)) return "socket";
    if (S_ISLNK(st.st_mode)) return "link";
    if (S_ISREG(st.st_mode)) return "file";
    return "other";
}

// A bound socket in the file's place; closed with the object.
struct BoundSocket {
    int fd = -1;
    explicit BoundSocket(const QString& path) {
        const QByteArray native = QFile::encodeName(path);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        if (native.size() >= static_cast<qsizetype>(sizeof addr.sun_path)) return;
        std::copy(native.begin(), native.end(), addr.sun_path);
        fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~BoundSocket() {
        if (fd >= 0) ::close(fd);
    }
};

// Once its bound has passed, lets go of whatever is stuck opening or reading the FIFO at a path (a
// writer that comes and goes: a blocked open returns and a read meets the end of the file), and
// counts how often it had to. A start that needed it would have hung for ever.
class FifoWatchdog {
public:
    FifoWatchdog(const QString& fifo, std::chrono::milliseconds bound) : m_path(QFile::encodeName(fifo)) {
        m_thread = std::thread([this, bound] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_cv.wait_for(lock, bound, [this] { return m_done; })) return;
            while (!m_done) {
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ++m_releases;
                    ::close(fd);
                }
                m_cv.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_done; });
            }
        });
    }
    ~FifoWatchdog() { stop(); }
    // Stops watching; how often it had to let a reader go.
    int stop() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_cv.notify_all();
        if (m_thread.joinable()) m_thread.join();
        return m_releases;
    }

private:
    QByteArray m_path;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    int m_releases = 0;
    std::thread m_thread;
};

// A records file holding the given single-game records, made in a folder.
void makeRecords(const QString& folder, const QStringList& names) {
    ScriptedUi ui;
    HallofFame hof(ui, {});
    hof.folder = folder;
    hof.InitHallOfFame();
    int score = 100;
    for (const QString& n : names) hof.AddHallOfFameRecord(n, score--, 1, 0, 0);
}

// The names of the single-game records, in ranking order: "Ann Bo".
std::string recordNames(Program& p) {
    QStringList names;
    for (const HofRow& r : hallOfFameRows(p.records.GetHallOfFameText(0), 0))
        if (r.name != QLatin1String(" ")) names << r.name;
    return names.join(QLatin1Char(' ')).toStdString();
}

void setMode(const QString& path, mode_t mode) { ::chmod(QFile::encodeName(path).constData(), mode); }

}  // namespace

// --- Not a regular file: no wait, defaults for the run, nothing replaced ---

TEST(DataFiles, WhatIsNotAFileIsNeitherWaitedForNorReplaced) {
    enum class Make { Fifo, Directory, Socket, LinkToFifo, LinkToNothing };
    struct Case { const char* what; Make make; const char* kind; };
    const Case cases[] = {
        {"FIFO", Make::Fifo, "FIFO"},
        {"directory", Make::Directory, "directory"},
        {"socket", Make::Socket, "socket"},
        {"link to a FIFO", Make::LinkToFifo, "link"},
        {"link to nothing", Make::LinkToNothing, "link"},
    };
    for (const QString& name : {kIni, kHof}) {
        for (const Case& c : cases) {
            const std::string label = name.toStdString() + " as " + c.what;
            TestProgram t;
            const QString path = t.dir.filePath(name);
            const QString fifo = c.make == Make::LinkToFifo ? t.dir.filePath(QStringLiteral("elsewhere")) : path;
            std::unique_ptr<BoundSocket> socket;
            switch (c.make) {
            case Make::Fifo:
            case Make::LinkToFifo:
                ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
                if (c.make == Make::LinkToFifo) {
                    ASSERT_TRUE(QFile::link(fifo, path));
                }
                break;
            case Make::Directory: ASSERT_TRUE(QDir().mkdir(path)); break;
            case Make::Socket:
                socket = std::make_unique<BoundSocket>(path);
                ASSERT_GE(socket->fd, 0) << label;
                break;
            case Make::LinkToNothing:
                ASSERT_TRUE(QFile::link(t.dir.filePath(QStringLiteral("no-such-file")), path));
                break;
            }
            FifoWatchdog watchdog(fifo, std::chrono::milliseconds(3000));
            t.p().Main();
            EXPECT_EQ(watchdog.stop(), 0) << label << ": the start waited on it";

            // The game started, with defaults for what the file would have given.
            EXPECT_FALSE(t.p().ended()) << label;
            EXPECT_TRUE(t.ui.mainWindowShown) << label;
            EXPECT_TRUE(t.ui.boxes.empty()) << label;
            if (name == kIni) {
                EXPECT_EQ(t.info().gintGameType, 0) << label;
                EXPECT_EQ(t.info().gintRounds, 10) << label;
                EXPECT_TRUE(t.info().gblnUseYaku) << label;
                EXPECT_TRUE(t.p().records.isOpen()) << label;   // the other file is not affected
                // A later save keeps the options for the run and leaves the thing in its place.
                EXPECT_FALSE(t.p().settings.SaveSettings(1, 5, 0, 0)) << label;
                EXPECT_EQ(t.info().gintRounds, 5) << label;
            } else {
                EXPECT_FALSE(t.p().records.isOpen()) << label;
                EXPECT_FALSE(t.p().records.IsHighScore(0, 100)) << label;
                t.p().records.AddHallOfFameRecord(QStringLiteral("Ann"), 100, 0, 0, 0);
                EXPECT_EQ(fileBytes(t.dir.filePath(kIni)), QByteArray("0\r\n10\r\n-1\r\n0\r\n")) << label;
            }
            EXPECT_EQ(kindAt(path), c.kind) << label << ": replaced";
            if (c.make == Make::LinkToFifo) {
                EXPECT_EQ(kindAt(fifo), "FIFO") << label;
            }
            if (c.make == Make::LinkToNothing) {
                EXPECT_EQ(kindAt(t.dir.filePath(QStringLiteral("no-such-file"))), "nothing") << label;
            }
            // Nothing was left beside it either.
            const QString beside = QDir(t.dir.path())
                                       .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                                  QDir::Name)
                                       .join(QLatin1Char(' '));
            EXPECT_EQ(beside.toStdString(),
                      c.make == Make::LinkToFifo ? "HANAFUDA.ini HOF.mdb elsewhere" : "HANAFUDA.ini HOF.mdb")
                << label;
        }
    }
}

// --- A read-only program folder ---

TEST(DataFiles, AReadOnlyProgramFolderKeepsItsFilesInUse) {
    QTemporaryDir root;
    const QString program = root.filePath(QStringLiteral("program"));
    const QString user = root.filePath(QStringLiteral("user"));
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(writeFile(QDir(program).filePath(kIni), "1\r\n5\r\n0\r\n0\r\n"));
    makeRecords(program, {QStringLiteral("Ann"), QStringLiteral("Bo")});
    const QByteArray records = fileBytes(QDir(program).filePath(kHof));
    setMode(program, 0555);
    {
        FilePermissionsApply asPlayer;
        if (!asPlayer.ok()) {
            setMode(program, 0755);
            GTEST_SKIP() << "file permissions cannot be made to apply here";
        }
        CopyIn copy(program, user);
        Program& p = *copy.p;
        // The folder's own files are in use: the options and the records.
        EXPECT_EQ(p.g.GameInfo.gintGameType, 1);
        EXPECT_EQ(p.g.GameInfo.gintRounds, 5);
        EXPECT_FALSE(p.g.GameInfo.gblnUseYaku);
        EXPECT_TRUE(p.records.isOpen());
        EXPECT_EQ(recordNames(p), "Ann Bo");
        EXPECT_TRUE(copy.ui.boxes.empty());
    }
    setMode(program, 0755);
    // Nothing new anywhere, and the records file as it was.
    EXPECT_TRUE(!QFileInfo::exists(user) || QDir(user).isEmpty());
    EXPECT_EQ(fileBytes(QDir(program).filePath(kHof)), records);
}

TEST(DataFiles, AFileMissingFromAReadOnlyProgramFolderLivesInTheUserFolder) {
    QTemporaryDir root;
    const QString program = root.filePath(QStringLiteral("program"));
    const QString user = root.filePath(QStringLiteral("user"));
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(writeFile(QDir(program).filePath(kIni), "1\r\n7\r\n-1\r\n0\r\n"));   // there; the records file is not
    setMode(program, 0555);
    FilePermissionsApply asPlayer;
    if (!asPlayer.ok()) {
        setMode(program, 0755);
        GTEST_SKIP() << "file permissions cannot be made to apply here";
    }
    for (int run = 1; run <= 2; ++run) {
        CopyIn copy(program, user);
        Program& p = *copy.p;
        EXPECT_EQ(p.g.GameInfo.gintRounds, 7) << run;
        EXPECT_TRUE(p.records.isOpen()) << run;
        EXPECT_EQ(QDir::cleanPath(p.records.filePath()), QDir::cleanPath(QDir(user).filePath(kHof))) << run;
        if (run == 1) {
            EXPECT_TRUE(p.records.IsHighScore(0, 10));
            p.records.AddHallOfFameRecord(QStringLiteral("Cy"), 10, 0, 0, 0);
        } else {
            EXPECT_EQ(recordNames(p), "Cy");   // kept from the first run
        }
        EXPECT_TRUE(copy.ui.boxes.empty()) << run;
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(user).filePath(kIni)));
    setMode(program, 0755);
    EXPECT_EQ(QDir(program).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')), kIni);
}

// --- A records file that can be read but not written ---

TEST(DataFiles, ARecordsFileThatCannotBeWrittenShowsItsRecordsAndSaysOnceThatANewOneIsNotKept) {
    enum class Lock { File, Folder };
    for (const Lock lock : {Lock::File, Lock::Folder}) {
        const char* what = lock == Lock::File ? "read-only file" : "read-only folder";
        TestProgram t;
        const QString file = t.dir.filePath(kHof);
        ASSERT_TRUE(writeFile(t.dir.filePath(kIni), "0\r\n10\r\n-1\r\n0\r\n"));
        makeRecords(t.dir.path(), {QStringLiteral("Ann"), QStringLiteral("Bo"), QStringLiteral("Cy")});
        const QByteArray before = fileBytes(file);
        const QString locked = lock == Lock::File ? file : t.dir.path();
        setMode(locked, lock == Lock::File ? 0444 : 0555);
        {
            FilePermissionsApply asPlayer;
            if (!asPlayer.ok()) {
                setMode(locked, lock == Lock::File ? 0644 : 0755);
                GTEST_SKIP() << "file permissions cannot be made to apply here";
            }
            t.p().Main();
            EXPECT_TRUE(t.p().records.isOpen()) << what;
            EXPECT_EQ(recordNames(t.p()), "Ann Bo Cy") << what;
            EXPECT_TRUE(t.ui.boxes.empty()) << what;

            // A result that earns a place: the player is told, plainly, that it cannot be kept.
            EXPECT_FALSE(t.p().records.IsHighScore(0, 500)) << what;
            ASSERT_EQ(t.ui.boxes.size(), 1u) << what;
            EXPECT_EQ(t.ui.boxes[0].title, QStringLiteral("Hall of Fame")) << what;
            EXPECT_EQ(t.ui.boxes[0].icon, MsgIcon::Exclamation) << what;
            EXPECT_EQ(t.ui.boxes[0].buttons, MsgButtons::Ok) << what;
            EXPECT_TRUE(t.ui.boxes[0].text.contains(QStringLiteral("cannot be written"))) << what;
            EXPECT_TRUE(t.ui.boxes[0].text.contains(QDir::toNativeSeparators(file))) << what;
            // Once: the next result, and a record stored anyway, say nothing more.
            EXPECT_FALSE(t.p().records.IsHighScore(1, 900)) << what;
            t.p().records.AddHallOfFameRecord(QStringLiteral("Dee"), 500, 0, 0, 0);
            EXPECT_EQ(t.ui.boxes.size(), 1u) << what;
            EXPECT_EQ(recordNames(t.p()), "Ann Bo Cy") << what;
            t.p().records.CloseHallOfFame();
        }
        setMode(locked, lock == Lock::File ? 0644 : 0755);
        EXPECT_EQ(fileBytes(file), before) << what;
    }
}

TEST(DataFiles, ARecordThatFailsToBeStoredIsReportedOnce) {
    TestProgram t;
    t.p().Main();
    ASSERT_TRUE(t.p().records.isOpen());
    // The table is gone behind the program's back: the insert fails.
    ASSERT_FALSE(t.p().records.database().exec(QStringLiteral("DROP TABLE SingleStats")));
    t.p().records.AddHallOfFameRecord(QStringLiteral("Ann"), 50, 0, 0, 0);
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].title, QStringLiteral("Hall of Fame"));
    t.p().records.AddHallOfFameRecord(QStringLiteral("Bo"), 60, 0, 0, 0);
    EXPECT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_FALSE(t.p().records.IsHighScore(1, 70));   // not offered again
    EXPECT_EQ(t.ui.boxes.size(), 1u);
}
