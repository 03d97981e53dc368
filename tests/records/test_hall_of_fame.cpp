/*
 * Tests the encrypted SQLite hall of fame. They cover creating the file with both tables and their
 * ranking indexes, encryption under its own key, the high-score rule with its trim to ten, the
 * order of ties, the rounding of averages and the storing of names. They also cover failures,
 * where the game keeps running without records and an existing file keeps every byte. Most tests
 * use RecordsStore, whose HallofFame keeps HOF.mdb in a temporary folder and takes today's date
 * from the store's date field; the program tests run Main and menu handlers through TestProgram.
 * Records are read back through GetHallOfFameText, whose rows are joined by ':' and fields by ','.
 */
#include "records/RecordsFixture.h"
#include "support/TestProgram.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <sqlite3.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

namespace {

// Counts a table's rows with count(*); gives -1 when the query yields no row.
int countOf(HallofFame& hof, const QString& table) {
    DbStatement st = hof.database().prepare(QStringLiteral("SELECT count(*) FROM [%1]").arg(table));
    return st.next() ? static_cast<int>(st.integer(0)) : -1;
}

// Only used where no name holds ':'; the Names tests parse with hallOfFameRows instead.
QStringList rowsOf(HallofFame& hof, int gameType) { return hof.GetHallOfFameText(gameType).split(QLatin1Char(':')); }

// The names of a list's records in ranking order, joined by blanks.
std::string namesOf(HallofFame& hof, int gameType) {
    QStringList names;
    // Blank rows begin with a space, as kBlankSingle does, and are skipped; a row's name is its
    // first comma field.
    for (const QString& row : rowsOf(hof, gameType))
        if (row.at(0) != QLatin1Char(' ')) names << row.section(QLatin1Char(','), 0, 0);
    return names.join(QLatin1Char(' ')).toStdString();
}

// Column names and types of a table, in order.
QStringList columnsOf(HallofFame& hof, const QString& table) {
    DbStatement st = hof.database().prepare(QStringLiteral("PRAGMA table_info([%1])").arg(table));
    QStringList out;
    while (st.next()) out << st.text(1) + QLatin1Char(' ') + st.text(2);
    return out;
}

// Key columns of an index with their order ("Score DESC", "PlayerName ASC").
QStringList indexOf(HallofFame& hof, const QString& index) {
    DbStatement st = hof.database().prepare(QStringLiteral("PRAGMA index_xinfo([%1])").arg(index));
    QStringList out;
    // In index_xinfo column 5 is 1 for key columns and 0 for the rowid the index carries. Column 2
    // is the column name, and column 3 is 1 for descending.
    while (st.next())
        if (st.integer(5) == 1) out << st.text(2) + (st.integer(3) ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    return out;
}

// The rows shown where no record exists: seven blank fields for a single game and eight for a
// tournament, matching the record rows checked below.
const QString kBlankSingle = QStringLiteral(" , , , , , , ");
const QString kBlankTournament = QStringLiteral(" , , , , , , , ");

}  // namespace

TEST(RecordsFile, NewFileHoldsBothTablesAndTheirIndexesEmpty) {
    RecordsStore s;
    ASSERT_FALSE(QFileInfo::exists(s.file()));
    s.hof.InitHallOfFame();
    ASSERT_TRUE(s.hof.isOpen());
    EXPECT_TRUE(QFileInfo::exists(s.file()));
    // Creating a new file asks nothing of the player.
    EXPECT_TRUE(s.ui.boxes.empty());

    EXPECT_EQ(columnsOf(s.hof, QStringLiteral("SingleStats")),
              QStringList({"PlayerName TEXT(20)", "DateWon TEXT(10)", "Score INTEGER", "YakuCount INTEGER"}));
    EXPECT_EQ(columnsOf(s.hof, QStringLiteral("TournamentStats")),
              QStringList({"PlayerName TEXT(20)", "DateWon TEXT(10)", "Score INTEGER", "YakuCount INTEGER",
                           "RoundsWon INTEGER", "Rounds INTEGER", "ScoreAverage INTEGER", "YakuAverage INTEGER"}));
    // The index names contain a dot, which is why indexOf quotes them. Single games rank by score,
    // then by the date text descending, then by name.
    EXPECT_EQ(indexOf(s.hof, QStringLiteral("SingleStats.Score")),
              QStringList({"Score DESC", "DateWon DESC", "PlayerName ASC"}));
    EXPECT_EQ(indexOf(s.hof, QStringLiteral("TournamentStats.Score")),
              QStringList({"ScoreAverage DESC", "Score DESC", "DateWon DESC", "PlayerName ASC"}));
    EXPECT_EQ(countOf(s.hof, QStringLiteral("SingleStats")), 0);
    EXPECT_EQ(countOf(s.hof, QStringLiteral("TournamentStats")), 0);
}

TEST(RecordsFile, IsEncryptedAndNeedsTheKey) {
    RecordsStore s;
    s.hof.InitHallOfFame();
    s.hof.AddHallOfFameRecord(QStringLiteral("Secret Sam"), 90, 2, 0, 0);
    s.hof.CloseHallOfFame();

    // The file must not look like SQLite: it has no plain header, and neither a player's name nor
    // a table name appears in readable form.
    const QByteArray bytes = fileBytes(s.file());
    ASSERT_GE(bytes.size(), 1024);
    EXPECT_NE(bytes.left(16), QByteArray("SQLite format 3", 16));
    EXPECT_FALSE(bytes.contains("Secret Sam"));
    EXPECT_FALSE(bytes.contains("SingleStats"));

    // Neither a wrong key nor the empty key opens the file: SQLite sees no database, and the
    // handle stays closed.
    for (const QByteArray& key : {QByteArray("not the key"), QByteArray()}) {
        Database db;
        const DbError e = db.open(s.file(), key, Database::Mode::OpenExisting);
        EXPECT_EQ(e.code, SQLITE_NOTADB) << key.constData();
        EXPECT_FALSE(db.isOpen());
    }
    // With its own key the records are all there again.
    s.hof.InitHallOfFame();
    EXPECT_TRUE(rowsOf(s.hof, 0).at(0).startsWith(QStringLiteral("Secret Sam,")));
}

TEST(RecordsFile, AMissingTableIsCreatedAloneAndTheOtherKeepsItsRecords) {
    for (const bool dropSingle : {true, false}) {
        RecordsStore s;
        s.hof.InitHallOfFame();
        s.hof.AddHallOfFameRecord(QStringLiteral("Ann"), 40, 1, 0, 0);
        s.hof.AddHallOfFameRecord(QStringLiteral("Tom"), 125, 7, 7, 10);
        const QString dropped = dropSingle ? QStringLiteral("SingleStats") : QStringLiteral("TournamentStats");
        const QString kept = dropSingle ? QStringLiteral("TournamentStats") : QStringLiteral("SingleStats");
        // exec returns an error that tests false on success.
        ASSERT_FALSE(s.hof.database().exec(QStringLiteral("DROP TABLE [%1]").arg(dropped)));
        s.hof.CloseHallOfFame();

        s.hof.InitHallOfFame();
        ASSERT_TRUE(s.hof.isOpen());
        EXPECT_EQ(countOf(s.hof, dropped), 0) << dropped.toStdString();
        // The recreated table also gets its index back, with three key columns for single games
        // and four for tournaments.
        EXPECT_EQ(indexOf(s.hof, dropped + QStringLiteral(".Score")).size(), dropSingle ? 3 : 4);
        EXPECT_EQ(countOf(s.hof, kept), 1) << kept.toStdString();
    }
}

TEST(RecordsFile, RecordsSurviveClosingAndOpeningAgain) {
    RecordsStore s;
    s.hof.InitHallOfFame();
    s.hof.AddHallOfFameRecord(QStringLiteral("Ann"), 40, 1, 0, 0);
    s.hof.AddHallOfFameRecord(QStringLiteral("Tom"), 125, 7, 7, 10);
    s.hof.CloseHallOfFame();
    s.hof.CloseHallOfFame();   // closing twice is harmless
    // Once closed there is no table to compare with, so no score qualifies.
    EXPECT_FALSE(s.hof.IsHighScore(0, 1000));

    RecordsStore again;
    // A second store on the same folder reads what the first one wrote.
    again.hof.folder = s.dir.path();
    again.hof.InitHallOfFame();
    // A single-game row holds name, date, score and yaku, then N/A where the tournament fields go.
    EXPECT_EQ(rowsOf(again.hof, 0).at(0), QStringLiteral("Ann,09/09/2001,40,1,N/A,N/A,N/A"));
    // Tom's tournament row holds 125 points, 7 yaku and 7 rounds won of 10, then his averages 12.5
    // and 0.7, stored as 13 and 1.
    EXPECT_EQ(rowsOf(again.hof, 1).at(0), QStringLiteral("Tom,09/09/2001,125,7,7,10,13,1"));
}

// --- The high-score test and the ten best ---

TEST(HighScore, FewerThanTenRecordsAnyScoreQualifies) {
    RecordsStore s;
    s.hof.InitHallOfFame();
    for (const int type : {0, 1}) {
        EXPECT_TRUE(s.hof.IsHighScore(type, 0)) << type;   // an empty table
        // Tournament records get 10 rounds and single games 0, so each goes to its own table.
        for (int k = 0; k < 9; ++k) s.hof.AddHallOfFameRecord(QStringLiteral("P%1").arg(k), 500, 1, 1, type ? 10 : 0);
        // With nine records of 500 points a score of 0 still qualifies, because the list has room
        // left.
        EXPECT_TRUE(s.hof.IsHighScore(type, 0)) << type;   // nine records
    }
}

TEST(HighScore, TenRecordsAnEqualScoreDoesNotQualifyOneMoreDoesAndTheLastGoes) {
    for (const int type : {0, 1}) {
        RecordsStore s;
        s.hof.InitHallOfFame();
        const int rounds = type ? 10 : 0;
        // Scores 10, 20 … 100, so P1 is last with 10.
        for (int k = 1; k <= 10; ++k) s.hof.AddHallOfFameRecord(QStringLiteral("P%1").arg(k), 10 * k, 1, 1, rounds);
        const QString table = type ? QStringLiteral("TournamentStats") : QStringLiteral("SingleStats");
        ASSERT_EQ(countOf(s.hof, table), 10);
        // Equalling the last score is not enough; 11 beats it.
        EXPECT_FALSE(s.hof.IsHighScore(type, 10)) << type;
        EXPECT_FALSE(s.hof.IsHighScore(type, 0)) << type;
        EXPECT_TRUE(s.hof.IsHighScore(type, 11)) << type;

        // For tournaments New averages 1.1, stored as 1, which ties P1's average of 1. Its total
        // of 11 beats P1's 10, so New ranks tenth and P1 is trimmed. For single games 11 simply
        // beats 10.
        s.hof.AddHallOfFameRecord(QStringLiteral("New"), 11, 1, 1, rounds);
        EXPECT_EQ(countOf(s.hof, table), 10);
        const QStringList rows = rowsOf(s.hof, type);
        EXPECT_TRUE(rows.at(9).startsWith(QStringLiteral("New,"))) << rows.at(9).toStdString();
        EXPECT_FALSE(s.hof.GetHallOfFameText(type).contains(QStringLiteral("P1,")));
        // Now 11 is the last score, so another 11 only ties it.
        EXPECT_FALSE(s.hof.IsHighScore(type, 11)) << type;
    }
}

TEST(HighScore, TournamentsQualifyByTotalButRankByAverage) {
    RecordsStore s;
    s.hof.InitHallOfFame();
    // Ten tournaments of 10 rounds, totals 200..290: averages 20..29.
    for (int k = 0; k < 10; ++k) s.hof.AddHallOfFameRecord(QStringLiteral("T%1").arg(k), 200 + 10 * k, 5, 6, 10);
    const QString before = s.hof.GetHallOfFameText(1);

    // 20 rounds, total 210: beats the last total (200) but averages 10.5, the lowest of all.
    ASSERT_TRUE(s.hof.IsHighScore(1, 210));
    // Yet the record averages 10.5, stored as 11 because halves go away from zero, and that is
    // below T0's 20. It ranks eleventh and the trim removes it, so both the list and the count
    // stay as they were.
    s.hof.AddHallOfFameRecord(QStringLiteral("Long"), 210, 5, 6, 20);
    EXPECT_EQ(s.hof.GetHallOfFameText(1), before);
    EXPECT_EQ(countOf(s.hof, QStringLiteral("TournamentStats")), 10);
}

TEST(HighScore, TheSingleAndTournamentTablesAreChosenByTypeAndRounds) {
    RecordsStore s;
    s.hof.InitHallOfFame();
    // A single game is stored with 0 rounds whatever rounds won says.
    s.hof.AddHallOfFameRecord(QStringLiteral("One"), 30, 2, 4, 0);
    // Any number of rounds above 0 makes it a tournament record.
    s.hof.AddHallOfFameRecord(QStringLiteral("Two"), 30, 2, 4, 4);
    EXPECT_EQ(countOf(s.hof, QStringLiteral("SingleStats")), 1);
    EXPECT_EQ(countOf(s.hof, QStringLiteral("TournamentStats")), 1);
    EXPECT_TRUE(rowsOf(s.hof, 0).at(0).startsWith(QStringLiteral("One,")));
    EXPECT_TRUE(rowsOf(s.hof, 7).at(0).startsWith(QStringLiteral("Two,")));   // any type but 0: tournaments
}

TEST(Ranking, EqualScoresRankByDateTextThenName) {
    RecordsStore s;
    s.hof.InitHallOfFame();
    struct Rec { const char* name; int score; QDate date; };
    const Rec recs[] = {
        {"Bob", 12, {2000, 12, 1}}, {"Al", 12, {2001, 1, 5}}, {"Abe", 12, {2000, 12, 1}}, {"Zed", 15, {1999, 1, 1}},
    };
    // Zed leads on score. Among the 12s the date text sorts descending, so "12/01/2000" comes
    // before "01/05/2001" although it is the earlier day. Abe and Bob share a date and are ordered
    // by name.
    for (const Rec& r : recs) {
        // The store's date is what the records take as today.
        s.date = r.date;
        s.hof.AddHallOfFameRecord(QString::fromLatin1(r.name), r.score, 0, 0, 0);
    }
    const QStringList rows = rowsOf(s.hof, 0);
    EXPECT_EQ(rows.mid(0, 4), QStringList({"Zed,01/01/1999,15,0,N/A,N/A,N/A", "Abe,12/01/2000,12,0,N/A,N/A,N/A",
                                           "Bob,12/01/2000,12,0,N/A,N/A,N/A", "Al,01/05/2001,12,0,N/A,N/A,N/A"}));
}

TEST(Ranking, EqualScoresAndDatesRankNamesInTheGeneralOrderWhateverTheirCase) {
    // Stored in this order, all with one score and one date, in both tables.
    const QStringList names = {"Bob", "alice", "Frank", "eve", "\u00C9mile", "Dave", "carl", "ada"};
    for (const int type : {0, 1}) {
        RecordsStore s;
        s.hof.InitHallOfFame();
        // Tournaments get 4 rounds, so every average (10) is equal as well.
        for (const QString& n : names) s.hof.AddHallOfFameRecord(n, 40, 1, 1, type ? 4 : 0);
        EXPECT_EQ(namesOf(s.hof, type), "ada alice Bob carl Dave \u00C9mile eve Frank") << type;
    }
}

TEST(Ranking, TheTrimDropsTheNameThatRanksLastWhateverItsCase) {
    for (const int type : {0, 1}) {
        RecordsStore s;
        s.hof.InitHallOfFame();
        const int rounds = type ? 4 : 0;
        // In plain character order every capital comes before every small letter, so ivy would
        // rank last. In the order used here Zoe ranks last, and the trim must drop Zoe.
        for (const char* n : {"abe", "Zoe", "Bea", "cy", "Di", "ed", "Flo", "gus", "Hal", "ivy"})
            s.hof.AddHallOfFameRecord(QString::fromLatin1(n), 40, 1, 1, rounds);
        // All ten have 40, so a score of 40 only ties.
        ASSERT_FALSE(s.hof.IsHighScore(type, 40));
        s.hof.AddHallOfFameRecord(QStringLiteral("New"), 41, 1, 1, rounds);
        EXPECT_EQ(namesOf(s.hof, type), "New abe Bea cy Di ed Flo gus Hal ivy") << type;
    }
    // The order lives in the reading, not in the file: the definitions name no order of ours, so
    // files made before keep it and any reader of the format can still open them.
    RecordsStore s;
    s.hof.InitHallOfFame();
    // The schema text of every table and index, joined into one string.
    DbStatement st = s.hof.database().prepare(QStringLiteral("SELECT group_concat(sql) FROM sqlite_master"));
    ASSERT_TRUE(st.next());
    EXPECT_FALSE(st.text(0).contains(QStringLiteral("COLLATE"), Qt::CaseInsensitive)) << st.text(0).toStdString();
}

TEST(Ranking, ADateIsStoredMonthFirstWithTwoDigits) {
    RecordsStore s;
    s.hof.InitHallOfFame();
    s.date = QDate(2001, 9, 9);
    s.hof.AddHallOfFameRecord(QStringLiteral("Nine"), 12, 0, 0, 0);
    DbStatement st = s.hof.database().prepare(QStringLiteral("SELECT DateWon FROM SingleStats"));
    ASSERT_TRUE(st.next());
    // September 9 becomes "09/09/2001".
    EXPECT_EQ(st.text(0), QStringLiteral("09/09/2001"));
}

// Averages are rounded to one decimal and then to a whole number, each time halves away from zero.
TEST(Averages, OneDecimalThenWholeWithHalvesAwayFromZero) {
    struct Case { int num, den, tenths, whole; };
    // averageTenths rounds num/den to tenths: 249/20 = 12.45 gives 125, and 2/3 gives 7.
    // wholeFromTenths then rounds to a whole number: 125 gives 13, 4 gives 0, 5 gives 1 and -125
    // gives -13. Rounding 12.45 in one step would give 12; going through tenths gives 13.
    const Case cases[] = {
        {125, 10, 125, 13}, {7, 10, 7, 1},   {249, 20, 125, 13}, {124, 10, 124, 12}, {4, 10, 4, 0},
        {5, 10, 5, 1},      {0, 7, 0, 0},    {1, 3, 3, 0},       {2, 3, 7, 1},       {-125, 10, -125, -13},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(averageTenths(c.num, c.den), c.tenths) << c.num << "/" << c.den;
        EXPECT_EQ(wholeFromTenths(c.tenths), c.whole) << c.tenths;
    }
    // A tournament of 10 rounds with 125 points and 7 yaku: 12.5 and 0.7 are stored as 13 and 1.
    RecordsStore s;
    s.hof.InitHallOfFame();
    s.hof.AddHallOfFameRecord(QStringLiteral("Tom"), 125, 7, 7, 10);
    DbStatement st = s.hof.database().prepare(QStringLiteral("SELECT ScoreAverage, YakuAverage FROM TournamentStats"));
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.integer(0), 13);
    EXPECT_EQ(st.integer(1), 1);
}

TEST(Names, AnyTextIsStoredExactlyAndHarmsNoTable) {
    RecordsStore s;
    s.hof.InitHallOfFame();
    // Quotes, SQL text, the list's separators ',' and ':', non-ASCII text, percent signs and
    // blanks.
    const QString names[] = {
        QStringLiteral("O'Brien \"Ace\""),   QStringLiteral("x'); DROP TABLE SingleStats;--"),
        QStringLiteral("a,b:c"),             QString::fromUtf8("Ünïcødé 花札 名前"),
        QStringLiteral("100%2C sure%"),      QStringLiteral("  "),
    };
    int score = 100;
    // Scores run from 100 down to 95, so reading by score gives the order of the array.
    for (const QString& n : names) s.hof.AddHallOfFameRecord(n, score--, 0, 0, 0);
    EXPECT_TRUE(s.hof.database().hasTable(QStringLiteral("SingleStats")));
    EXPECT_TRUE(s.hof.database().hasTable(QStringLiteral("TournamentStats")));
    DbStatement st = s.hof.database().prepare(QStringLiteral("SELECT PlayerName FROM SingleStats ORDER BY Score DESC"));
    for (const QString& n : names) {
        ASSERT_TRUE(st.next());
        // Names over 20 characters, such as the SQL one, keep their first 20.
        EXPECT_EQ(st.text(0), n.left(20));
    }
    // The list text gives every name back exactly, each in its own row.
    const HofRows rows = hallOfFameRows(s.hof.GetHallOfFameText(0), 0);
    for (size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(rows[i].name, names[i].left(20)) << i;
}

TEST(Names, LongerNamesKeepTheirFirstTwentyCharacters) {
    RecordsStore s;
    s.hof.InitHallOfFame();
    s.hof.AddHallOfFameRecord(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 10, 0, 0, 0);
    // A character outside the basic plane is not cut in half.
    s.hof.AddHallOfFameRecord(QStringLiteral("1234567890123456789") + QString::fromUtf8("🌸"), 9, 0, 0, 0);
    // The second name is 19 characters plus one outside the basic plane, which takes two UTF-16
    // units. Cutting at 20 would split that character, so only the 19 are kept.
    const HofRows rows = hallOfFameRows(s.hof.GetHallOfFameText(0), 0);
    EXPECT_EQ(rows[0].name, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(rows[1].name, QStringLiteral("1234567890123456789"));
}

// --- Failures: the game goes on without records, and the player's file is never touched ---

TEST(RecordsFailure, AWrongPasswordIsReportedAndTheGameGoesOnWithoutRecords) {
    RecordsStore s;
    {
        // A database made with another key stands where the records file belongs.
        Database other;
        ASSERT_FALSE(other.open(s.file(), "some other key", Database::Mode::Create));
        ASSERT_FALSE(other.exec(QStringLiteral("CREATE TABLE SingleStats (PlayerName TEXT)")));
    }
    const QByteArray bytes = fileBytes(s.file());
    s.hof.InitHallOfFame();
    // Exactly one box appears, with these texts, this icon and this button, and the program does
    // not end.
    ASSERT_EQ(s.ui.boxes.size(), 1u);
    EXPECT_EQ(s.ui.boxes[0].text, QStringLiteral("System Password Error"));
    EXPECT_EQ(s.ui.boxes[0].title, QStringLiteral("Invalid Password"));
    EXPECT_EQ(s.ui.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(s.ui.boxes[0].buttons, MsgButtons::Ok);
    EXPECT_FALSE(s.ended);
    EXPECT_FALSE(s.hof.isOpen());
    // Without a database: no high score, nothing stored, ten blank rows, closing returns.
    EXPECT_FALSE(s.hof.IsHighScore(0, 1000));
    EXPECT_FALSE(s.hof.IsHighScore(1, 1000));
    s.hof.AddHallOfFameRecord(QStringLiteral("Ann"), 1000, 3, 0, 0);
    // Ann's record went nowhere: both lists are ten blank rows.
    EXPECT_EQ(s.hof.GetHallOfFameText(0), QStringList(10, kBlankSingle).join(QLatin1Char(':')));
    EXPECT_EQ(s.hof.GetHallOfFameText(1), QStringList(10, kBlankTournament).join(QLatin1Char(':')));
    s.hof.CloseHallOfFame();
    // Closing writes nothing, so the other database keeps its bytes.
    EXPECT_EQ(fileBytes(s.file()), bytes);
}

TEST(RecordsFailure, AFileThatIsNotOurDatabaseIsLeftAloneSilently) {
    struct Case { const char* what; QByteArray bytes; };
    QByteArray plain;
    {
        // A plain (unencrypted) SQLite database.
        QTemporaryDir d;
        const QString path = QDir(d.path()).filePath(QStringLiteral("plain.db"));
        Database db;
        ASSERT_FALSE(db.open(path, QByteArray(), Database::Mode::Create));
        ASSERT_FALSE(db.exec(QStringLiteral("CREATE TABLE SingleStats (PlayerName TEXT)")));
        db.close();
        plain = fileBytes(path);
        ASSERT_TRUE(plain.startsWith("SQLite format 3"));
    }
    QByteArray damaged;
    {
        RecordsStore own;
        own.hof.InitHallOfFame();
        own.hof.CloseHallOfFame();
        damaged = fileBytes(own.file()).left(700);   // an encrypted file cut short
    }
    // Text, an empty file, an unencrypted SQLite file and an encrypted file cut short at 700
    // bytes: none is a records file, and none brings a message.
    const Case cases[] = {
        {"text", QByteArray("These are my notes, not a database.\n")},
        {"empty", QByteArray()},
        {"plain SQLite", plain},
        {"cut short", damaged},
    };
    for (const Case& c : cases) {
        RecordsStore s;
        ASSERT_TRUE(writeFile(s.file(), c.bytes));
        s.hof.InitHallOfFame();
        EXPECT_TRUE(s.ui.boxes.empty()) << c.what;
        EXPECT_FALSE(s.ended) << c.what;
        EXPECT_FALSE(s.hof.isOpen()) << c.what;
        EXPECT_FALSE(s.hof.IsHighScore(0, 50)) << c.what;
        s.hof.AddHallOfFameRecord(QStringLiteral("Ann"), 50, 0, 0, 0);
        EXPECT_EQ(s.hof.GetHallOfFameText(0).split(QLatin1Char(':')).size(), 10) << c.what;
        s.hof.CloseHallOfFame();
        // Each file keeps its bytes, and no other file, hidden ones included, appears beside it.
        EXPECT_EQ(fileBytes(s.file()), c.bytes) << c.what;
        EXPECT_EQ(QDir(s.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"HOF.mdb"}) << c.what;
    }
}

TEST(RecordsFailure, AFileWeMayNotReadGivesAccessDeniedAndEndsTheProgram) {
    TestProgram t;
    const QString file = QDir(t.dir.path()).filePath(QStringLiteral("HOF.mdb"));
    {
        // Scoped, so the store is gone before the program opens the same file.
        RecordsStore own;   // a good records file with one record
        own.hof.folder = t.dir.path();
        own.hof.InitHallOfFame();
        own.hof.AddHallOfFameRecord(QStringLiteral("Ann"), 40, 1, 0, 0);
    }
    const QByteArray bytes = fileBytes(file);
    // Mode 0 takes every permission away from the file.
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0), 0);
    {
        FilePermissionsApply asPlayer;
        if (!asPlayer.ok()) GTEST_SKIP() << "file permissions cannot be made to apply here";
        t.p().Main();
    }
    ::chmod(QFile::encodeName(file).constData(), 0644);
    // Permissions are restored before any assertion, so a failing check cannot leave an unreadable
    // file in the temporary folder.
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].title, QStringLiteral("Access Denied"));
    EXPECT_EQ(t.ui.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(t.ui.boxes[0].buttons, MsgButtons::Ok);
    // The engine's own description of what went wrong.
    EXPECT_TRUE(t.ui.boxes[0].text.contains(QStringLiteral("unable to open database file"))) << t.ui.boxes[0].text.toStdString();
    EXPECT_TRUE(t.ui.boxes[0].text.contains(QStringLiteral("Permission denied"))) << t.ui.boxes[0].text.toStdString();
    // The program ends before its main window is shown, and the file is unchanged.
    EXPECT_TRUE(t.ui.ended);
    EXPECT_TRUE(t.p().ended());
    EXPECT_FALSE(t.ui.mainWindowShown);
    EXPECT_FALSE(t.p().records.isOpen());
    EXPECT_EQ(fileBytes(file), bytes);
}

TEST(RecordsFailure, AFolderThatCannotBeWrittenLeavesTheGameWithoutRecords) {
    RecordsStore s;
    const QString folder = QDir(s.dir.path()).filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Read and execute only: the folder can be listed, but no file can be made in it.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    s.hof.folder = folder;
    {
        FilePermissionsApply asPlayer;
        if (!asPlayer.ok()) GTEST_SKIP() << "file permissions cannot be made to apply here";
        s.hof.InitHallOfFame();
        EXPECT_FALSE(s.hof.isOpen());
        EXPECT_FALSE(s.hof.IsHighScore(0, 10));
        EXPECT_EQ(s.hof.GetHallOfFameText(0).split(QLatin1Char(':')).size(), 10);
        s.hof.CloseHallOfFame();
    }
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    // No box, no end and no file: the game simply runs without records.
    EXPECT_TRUE(s.ui.boxes.empty());
    EXPECT_FALSE(s.ended);
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(RecordsFolder, TheProgramFolderWhenWritableElseThePerUserFolder) {
    QTemporaryDir dir;
    const QString program = QDir(dir.path()).filePath(QStringLiteral("program"));
    const QString user = QDir(dir.path()).filePath(QStringLiteral("user/Petalwick"));
    ASSERT_TRUE(QDir().mkpath(program));
    // A writable program folder is chosen, and the user folder is not even created.
    EXPECT_EQ(recordsFolder(program, user), program);
    EXPECT_FALSE(QFileInfo::exists(user));
    EXPECT_TRUE(QDir(program).entryList(QDir::Files | QDir::Hidden).isEmpty());   // the probe is gone

    ASSERT_EQ(::chmod(QFile::encodeName(program).constData(), 0555), 0);
    {
        FilePermissionsApply asPlayer;
        if (!asPlayer.ok()) GTEST_SKIP() << "file permissions cannot be made to apply here";
        // With the program folder read-only, the user folder is chosen and created.
        EXPECT_EQ(recordsFolder(program, user), user);
        EXPECT_TRUE(QFileInfo(user).isDir());
        // A missing program folder with an empty user folder gives an empty path.
        EXPECT_EQ(recordsFolder(QDir(dir.path()).filePath(QStringLiteral("missing")), QString()), QString());
    }
    ::chmod(QFile::encodeName(program).constData(), 0755);
}

// --- The records in the program ---

TEST(RecordsProgram, StartUpOpensTheRecordsInTheProgramFolder) {
    TestProgram t;
    t.p().Main();
    EXPECT_TRUE(t.p().records.isOpen());
    EXPECT_TRUE(QFileInfo::exists(QDir(t.dir.path()).filePath(QStringLiteral("HOF.mdb"))));
    EXPECT_TRUE(t.ui.mainWindowShown);
    // The list is empty, so any score qualifies.
    EXPECT_TRUE(t.p().records.IsHighScore(0, 0));
}

TEST(RecordsProgram, AWrongPasswordAtStartUpStillShowsTheGame) {
    TestProgram t;
    {
        Database other;
        ASSERT_FALSE(other.open(QDir(t.dir.path()).filePath(QStringLiteral("HOF.mdb")), "other",
                                Database::Mode::Create));
        ASSERT_FALSE(other.exec(QStringLiteral("CREATE TABLE x (y)")));
    }
    t.p().Main();
    // The wrong password shows its box, yet the game window appears, and no score qualifies
    // because the records stay closed.
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].title, QStringLiteral("Invalid Password"));
    EXPECT_TRUE(t.ui.mainWindowShown);
    EXPECT_FALSE(t.p().ended());
    EXPECT_FALSE(t.p().records.IsHighScore(0, 100));
}

TEST(RecordsProgram, TheConfirmedQuitDuringAGameClosesTheRecords) {
    struct Case { MsgResult answer; bool open; };
    for (const Case c : {Case{MsgResult::No, true}, Case{MsgResult::Yes, false}}) {
        TestProgram t;
        t.p().Main();
        // A game in progress makes Exit ask first; the scripted answer decides.
        t.info().gintGameInProgress = 1;
        t.ui.answers = {c.answer};
        t.p().mnuExit_Click();
        // No keeps the records open and the program running; Yes closes the records and ends the
        // program.
        EXPECT_EQ(t.p().records.isOpen(), c.open);
        EXPECT_EQ(t.p().ended(), !c.open);
    }
}

TEST(RecordsProgram, ViewHallOfFameShowsTheViewer) {
    TestProgram t;
    t.p().Main();
    // The scripted UI closes the viewer as soon as it opens.
    t.ui.closeAtOnce({Dialog::HallOfFame});
    t.p().mnuVHallofFame_Click();
    EXPECT_EQ(t.ui.timesShown(Dialog::HallOfFame), 1);
}
