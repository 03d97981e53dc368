#include "records/HallofFame.h"

#include "platform/CipherKey.h"
#include "platform/DataFile.h"
#include "platform/Ui.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <sqlite3.h>

#ifndef PETALWICK_RECORDS_KEY
#error "PETALWICK_RECORDS_KEY (the records password) comes from the build settings"
#endif

namespace pw {

namespace {

// The records password: a build setting, never shown or written anywhere.
QByteArray recordsKey() { return QByteArrayLiteral(PETALWICK_RECORDS_KEY); }

const QString kSingle = QStringLiteral("SingleStats");
const QString kTournament = QStringLiteral("TournamentStats");

QString tableFor(bool single) { return single ? kSingle : kTournament; }

// Names rank in the general sort order of US English, whatever their case: "alice" before "Bob",
// "Émile" between "Dave" and "eve".
const QString kNameOrder = QStringLiteral("NameOrder");

int nameOrder(const QString& a, const QString& b) {
    static const QCollator general{QLocale(QLocale::English, QLocale::UnitedStates)};
    return general.compare(a.toCaseFolded(), b.toCaseFolded());
}

// The ranking order of each table, the same as its "Score" index with the names in their order;
// rowid settles complete ties so that every reader sees one order. The name order belongs to the
// reading, not to the file's definitions, so files made before it rank the same way.
QString rankingOf(bool single) {
    return single ? QStringLiteral("Score DESC, DateWon DESC, PlayerName COLLATE NameOrder, rowid")
                  : QStringLiteral("ScoreAverage DESC, Score DESC, DateWon DESC, PlayerName COLLATE NameOrder, rowid");
}

// The definitions of each table and its index. SQLite keeps index names per file, not per table, so
// each "Score" index carries its table's name; its columns and orders are the ranking order.
QStringList definitionsOf(const QString& table) {
    if (table == kSingle)
        return {QStringLiteral("CREATE TABLE [SingleStats] ([PlayerName] TEXT(20),[DateWon] TEXT(10),"
                               "[Score] INTEGER,[YakuCount] INTEGER)"),
                QStringLiteral("CREATE INDEX [SingleStats.Score] On [SingleStats] "
                               "(Score DESC, DateWon DESC, PlayerName)")};
    if (table == kTournament)
        return {QStringLiteral("CREATE TABLE [TournamentStats] ([PlayerName] TEXT(20),[DateWon] TEXT(10),"
                               "[Score] INTEGER,[YakuCount] INTEGER,[RoundsWon] INTEGER,[Rounds] INTEGER,"
                               "[ScoreAverage] INTEGER,[YakuAverage] INTEGER)"),
                QStringLiteral("CREATE INDEX [TournamentStats.Score] On [TournamentStats] "
                               "(ScoreAverage DESC, Score DESC, DateWon Desc, PlayerName)")};
    return {};
}

// At most n characters, never cutting a character in half.
QString leftChars(const QString& s, int n) {
    if (s.size() <= n) return s;
    if (n > 0 && s.at(n - 1).isHighSurrogate()) --n;
    return s.left(n);
}

bool deniedErrno(int e) { return e == EACCES || e == EPERM; }

// Whether the file system refuses to let us read the file (the engine's open may hide why). Asked
// without waiting, whatever stands there.
int readRefusal(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0) {
        ::close(fd);
        return 0;
    }
    return errno;
}

// A file that could be an encrypted database: pages of 512 bytes or more, and not a plain SQLite
// file (whose first 16 bytes name the format). Garbage of page size cannot be told from it.
bool looksEncrypted(const QString& path) {
    const qint64 size = QFileInfo(path).size();
    if (size < 512 || size % 512 != 0) return false;
    const std::optional<QByteArray> head = readRegularFile(path, 16);
    return head && *head != QByteArray("SQLite format 3", 16);
}

}  // namespace

QString recordsFolder(const QString& programFolder, const QString& userFolder) {
    return dataFileFolder(QString::fromLatin1(HallofFame::kFileName), programFolder, userFolder);
}

int averageTenths(int num, int den) {
    // In whole numbers, so that no binary fraction tips a half: tenths = round(10 * num / den).
    const qint64 n = qint64(num) * 10;
    const qint64 d = den;
    const bool negative = (n < 0) != (d < 0);
    const qint64 an = n < 0 ? -n : n, ad = d < 0 ? -d : d;
    const qint64 t = (2 * an + ad) / (2 * ad);
    return static_cast<int>(negative ? -t : t);
}

int wholeFromTenths(int tenths) {
    // Halves away from zero: 12.5 -> 13, -12.5 -> -13, 0.7 -> 1.
    return tenths >= 0 ? (tenths + 5) / 10 : -((-tenths + 5) / 10);
}

// --- HallofFame ---

HallofFame::HallofFame(Ui& ui, std::function<void()> endProgram) : m_ui(ui), m_end(std::move(endProgram)) {}

HallofFame::~HallofFame() = default;

QString HallofFame::filePath() const {
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QString::fromLatin1(kFileName));
}

DbError HallofFame::openFile(Database::Mode mode) {
    DbError e = gdbHOF.open(filePath(), recordsKey(), mode);
    if (!e && (e = gdbHOF.addCollation(kNameOrder, nameOrder))) gdbHOF.close();
    return e;
}

void HallofFame::deriveKeyAhead(const QString& folder) {
    if (folder.isEmpty()) return;
    pw::deriveKeyAhead(QFile::encodeName(QDir(folder).filePath(QString::fromLatin1(kFileName))), recordsKey());
}

void HallofFame::InitHallOfFame() {
    gdbHOF.close();
    m_canStore = false;
    if (folder.isEmpty()) return;
    const FileKind kind = fileKind(filePath());
    // What is not a regular file (a FIFO, a device, a folder) is never opened: no records this run.
    if (kind == FileKind::Other) return;
    const bool created = kind == FileKind::Missing;
    if (created)
        createDatabase();
    else
        OpenHallOfFameDatabase();
    EnsureTable(kSingle);
    EnsureTable(kTournament);
    if (created && gdbHOF.isOpen() && !(gdbHOF.hasTable(kSingle) && gdbHOF.hasTable(kTournament))) {
        // Our own new file could not be given its tables: leave no half-made file behind.
        gdbHOF.close();
        QFile::remove(filePath());
    }
    // A file that can be read but not written still shows its records; a new record is then
    // refused with a word to the player. The engine keeps its journal beside the file, so the
    // folder must take new files as well.
    m_canStore = gdbHOF.isOpen() && !gdbHOF.readOnly() && isWritableFolder(folder);
}

void HallofFame::tellNotKept() {
    m_canStore = false;
    if (m_toldNotKept) return;
    m_toldNotKept = true;
    m_ui.msgBox(QStringLiteral("This result earns a place in the Hall of Fame, but the records file cannot be "
                               "written, so it is not kept:\n") +
                    QDir::toNativeSeparators(filePath()),
                MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Hall of Fame"));
}

void HallofFame::createDatabase() {
    if (openFile(Database::Mode::Create)) {
        // The file (if any was made) is ours and empty.
        gdbHOF.close();
        QFile::remove(filePath());
    }
}

void HallofFame::OpenHallOfFameDatabase() {
    const QString path = filePath();
    const DbError e = openFile(Database::Mode::OpenExisting);
    if (!e) {
        // The engine takes an empty file for an empty database; it is not ours to fill.
        if (QFileInfo(path).size() == 0) gdbHOF.close();
        return;
    }
    const int refused = deniedErrno(e.systemErrno) ? e.systemErrno : readRefusal(path);
    if (deniedErrno(refused)) {
        QString text = e.message;
        if (!text.isEmpty()) text += QStringLiteral(": ");
        text += QString::fromLocal8Bit(std::strerror(refused));
        m_ui.msgBox(text, MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("Access Denied"));
        if (m_end) m_end();
        return;
    }
    if (e.code == SQLITE_NOTADB && looksEncrypted(path)) {
        m_ui.msgBox(QStringLiteral("System Password Error"), MsgButtons::Ok, MsgIcon::Exclamation,
                    QStringLiteral("Invalid Password"));
        return;
    }
    // Anything else (not a database, a damaged file, a folder we cannot use): no records this run.
}

void HallofFame::EnsureTable(const QString& vTableName) {
    if (!gdbHOF.isOpen()) return;
    DbError probe;
    gdbHOF.prepare(QStringLiteral("Select * from [") + vTableName + QStringLiteral("]"), &probe);
    if (!probe) return;
    // Only a table that is really missing is created; any other failure is left alone.
    if (gdbHOF.hasTable(vTableName)) return;
    const QStringList defs = definitionsOf(vTableName);
    if (defs.isEmpty() || gdbHOF.exec(QStringLiteral("BEGIN"))) return;
    for (const QString& sql : defs) {
        if (gdbHOF.exec(sql)) {
            gdbHOF.exec(QStringLiteral("ROLLBACK"));
            return;
        }
    }
    if (gdbHOF.exec(QStringLiteral("COMMIT"))) gdbHOF.exec(QStringLiteral("ROLLBACK"));
}

bool HallofFame::IsHighScore(int intGameType, int intScore) {
    if (!gdbHOF.isOpen()) return false;
    const bool single = intGameType == 0;
    DbStatement count = gdbHOF.prepare(QStringLiteral("SELECT count(*) FROM [%1]").arg(tableFor(single)));
    if (!count.next()) return false;
    if (count.integer(0) < kKept) return qualifies(true);
    // The record that ranks last among the ten kept.
    DbStatement last = gdbHOF.prepare(QStringLiteral("SELECT Score FROM [%1] ORDER BY %2 LIMIT 1 OFFSET ?1")
                                          .arg(tableFor(single), rankingOf(single)));
    last.bind(1, kKept - 1);
    if (!last.next()) return false;
    return qualifies(intScore > last.integer(0));
}

bool HallofFame::qualifies(bool earnsAPlace) {
    if (!earnsAPlace) return false;
    if (m_canStore) return true;
    // Not offered when it cannot be kept; the player hears why (once a run).
    tellNotKept();
    return false;
}

void HallofFame::AddHallOfFameRecord(const QString& strPlayerName, int intScore, int intYakuCount,
                                     int intRoundsWon, int intRounds) {
    if (!gdbHOF.isOpen()) return;
    if (!m_canStore) {
        tellNotKept();
        return;
    }
    const bool single = intRounds == 0;
    const QString table = tableFor(single);
    const QString name = leftChars(strPlayerName, 20);
    const QString dateWon = today().toString(QStringLiteral("MM/dd/yyyy"));

    if (gdbHOF.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        tellNotKept();
        return;
    }
    DbStatement add;
    if (single) {
        add = gdbHOF.prepare(QStringLiteral(
            "INSERT INTO [SingleStats] ([PlayerName],[DateWon],[Score],[YakuCount]) VALUES (?1,?2,?3,?4)"));
    } else {
        add = gdbHOF.prepare(QStringLiteral(
            "INSERT INTO [TournamentStats] ([PlayerName],[DateWon],[Score],[YakuCount],[RoundsWon],[Rounds],"
            "[ScoreAverage],[YakuAverage]) VALUES (?1,?2,?3,?4,?5,?6,?7,?8)"));
        add.bind(5, intRoundsWon).bind(6, intRounds);
        add.bind(7, wholeFromTenths(averageTenths(intScore, intRounds)));
        add.bind(8, wholeFromTenths(averageTenths(intYakuCount, intRounds)));
    }
    add.bind(1, name).bind(2, dateWon).bind(3, intScore).bind(4, intYakuCount);
    // Keep the ten best: whatever ranks below the tenth goes (after an insert, the one former last).
    DbStatement trim = gdbHOF.prepare(
        QStringLiteral("DELETE FROM [%1] WHERE rowid IN (SELECT rowid FROM [%1] ORDER BY %2 LIMIT -1 OFFSET ?1)")
            .arg(table, rankingOf(single)));
    trim.bind(1, kKept);
    if (add.run() || trim.run() || gdbHOF.exec(QStringLiteral("COMMIT"))) {
        gdbHOF.exec(QStringLiteral("ROLLBACK"));
        tellNotKept();
    }
}

void HallofFame::CloseHallOfFame() { gdbHOF.close(); }

QString HallofFame::GetHallOfFameText(int intGameType) {
    const bool single = intGameType == 0;
    const int fields = single ? 7 : 8;
    QStringList rows;
    if (gdbHOF.isOpen()) {
        const QString cols = single ? QStringLiteral("PlayerName, DateWon, Score, YakuCount")
                                    : QStringLiteral("PlayerName, DateWon, Score, YakuCount, RoundsWon, Rounds, "
                                                     "ScoreAverage, YakuAverage");
        DbStatement st = gdbHOF.prepare(QStringLiteral("SELECT %1 FROM [%2] ORDER BY %3 LIMIT ?1")
                                            .arg(cols, tableFor(single), rankingOf(single)));
        st.bind(1, kKept);
        while (rows.size() < kKept && st.next()) {
            QStringList f{escapeListField(st.text(0)), escapeListField(st.text(1)), QString::number(st.integer(2)),
                          QString::number(st.integer(3))};
            if (single) {
                f << QStringLiteral("N/A") << QStringLiteral("N/A") << QStringLiteral("N/A");
            } else {
                for (int c = 4; c < 8; ++c) f << QString::number(st.integer(c));
            }
            rows << f.join(QLatin1Char(','));
        }
        if (st.error()) rows.clear();   // a table that cannot be read shows as empty
    }
    const QString blank = QStringList(fields, QStringLiteral(" ")).join(QLatin1Char(','));
    while (rows.size() < kKept) rows << blank;
    return rows.join(QLatin1Char(':'));
}

// --- The list text ---

QString escapeListField(const QString& field) {
    QString out;
    out.reserve(field.size());
    for (const QChar c : field) {
        if (c == QLatin1Char('%'))
            out += QStringLiteral("%25");
        else if (c == QLatin1Char(','))
            out += QStringLiteral("%2C");
        else if (c == QLatin1Char(':'))
            out += QStringLiteral("%3A");
        else
            out += c;
    }
    return out;
}

QString unescapeListField(const QString& field) {
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field.at(i) == QLatin1Char('%') && i + 2 < field.size()) {
            const QString code = field.mid(i + 1, 2).toUpper();
            const QChar c = code == QLatin1String("25")   ? QLatin1Char('%')
                            : code == QLatin1String("2C") ? QLatin1Char(',')
                            : code == QLatin1String("3A") ? QLatin1Char(':')
                                                          : QChar();
            if (!c.isNull()) {
                out += c;
                i += 2;
                continue;
            }
        }
        out += field.at(i);
    }
    return out;
}

namespace {
// A date field as the viewer shows it: read as a date and written "mm/dd/yyyy"; other text unchanged.
QString shownDate(const QString& text) {
    for (const char* fmt : {"MM/dd/yyyy", "M/d/yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(text.trimmed(), QString::fromLatin1(fmt));
        if (d.isValid()) return d.toString(QStringLiteral("MM/dd/yyyy"));
    }
    return text;
}
}  // namespace

HofRows hallOfFameRows(const QString& listText, int intGameType) {
    const bool single = intGameType == 0;
    const QStringList rows = listText.split(QLatin1Char(':'));
    HofRows out;
    for (int i = 0; i < 10; ++i) {
        const QStringList f = i < rows.size() ? rows.at(i).split(QLatin1Char(',')) : QStringList();
        auto field = [&](int k) { return k < f.size() ? unescapeListField(f.at(k)) : QStringLiteral(" "); };
        HofRow& r = out[static_cast<size_t>(i)];
        r.name = field(0);
        r.date = shownDate(field(1));
        r.score = field(2);
        r.yakus = field(3);
        if (single) {
            r.rnd = field(4);
            r.scoreAvg = field(5);
            r.yakuAvg = field(6);
        } else {
            r.rnd = field(4) != QLatin1String(" ") ? field(4) + QLatin1Char('/') + field(5) : QString();
            r.scoreAvg = field(6);
            r.yakuAvg = field(7);
        }
    }
    return out;
}

}  // namespace pw
