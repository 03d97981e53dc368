/*
 * Checks the text that the hall of fame store gives out and how the viewer reads it back.
 * GetHallOfFameText joins ten rows with ':' and each row's fields with ','. Single-game rows have
 * seven fields and tournament rows eight, and an unused slot has one space in every field.
 * hallOfFameRows turns any such text into exactly ten HofRow values. escapeListField and
 * unescapeListField keep a ',' or ':' inside a name from splitting a row or a field. Each store
 * test calls InitHallOfFame before it adds or reads records.
 */
#include "records/RecordsFixture.h"

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

namespace {
// An unused single-game slot: seven fields, each one space.
const QString kBlankSingle = QStringLiteral(" , , , , , , ");
// An unused tournament slot: eight one-space fields, one more than a single-game row.
const QString kBlankTournament = QStringLiteral(" , , , , , , , ");
}  // namespace

TEST(ListText, EmptyTablesGiveTenBlankRows) {
    RecordsStore s;
    s.hof.InitHallOfFame();
    // With no records the text is still ten rows long, so the viewer always has a fixed grid to
    // fill.
    EXPECT_EQ(s.hof.GetHallOfFameText(0), QStringList(10, kBlankSingle).join(QLatin1Char(':')));
    EXPECT_EQ(s.hof.GetHallOfFameText(1), QStringList(10, kBlankTournament).join(QLatin1Char(':')));

    for (const int type : {0, 1}) {
        const HofRows rows = hallOfFameRows(s.hof.GetHallOfFameText(type), type);
        for (const HofRow& r : rows) {
            EXPECT_EQ(r.name, QStringLiteral(" "));
            EXPECT_EQ(r.date, QStringLiteral(" "));
            EXPECT_EQ(r.score, QStringLiteral(" "));
            // The rounds column of an empty tournament row is empty; of a single-game row, blank.
            EXPECT_EQ(r.rnd, type ? QString() : QStringLiteral(" "));
            EXPECT_EQ(r.yakuAvg, QStringLiteral(" "));
        }
    }
}

TEST(ListText, ThreeSingleGamesInRankingOrderWithNotApplicableColumns) {
    RecordsStore s;
    s.hof.InitHallOfFame();
    // The records are added out of score order on purpose; the text must list them by score,
    // highest first.
    s.hof.AddHallOfFameRecord(QStringLiteral("Cy"), 30, 1, 0, 0);
    s.hof.AddHallOfFameRecord(QStringLiteral("Ann"), 120, 3, 0, 0);
    s.hof.AddHallOfFameRecord(QStringLiteral("Bo"), 55, 0, 0, 0);
    const QStringList rows = s.hof.GetHallOfFameText(0).split(QLatin1Char(':'));
    ASSERT_EQ(rows.size(), 10);
    // Single-game records have no rounds or averages, so the last three fields read N/A rather
    // than blank.
    EXPECT_EQ(rows.mid(0, 3), QStringList({"Ann,09/09/2001,120,3,N/A,N/A,N/A", "Bo,09/09/2001,55,0,N/A,N/A,N/A",
                                           "Cy,09/09/2001,30,1,N/A,N/A,N/A"}));
    for (int i = 3; i < 10; ++i) EXPECT_EQ(rows.at(i), kBlankSingle) << i;

    const HofRows shown = hallOfFameRows(s.hof.GetHallOfFameText(0), 0);
    EXPECT_EQ(shown[0].name, QStringLiteral("Ann"));
    EXPECT_EQ(shown[0].date, QStringLiteral("09/09/2001"));
    EXPECT_EQ(shown[0].score, QStringLiteral("120"));
    EXPECT_EQ(shown[0].yakus, QStringLiteral("3"));
    EXPECT_EQ(shown[2].rnd, QStringLiteral("N/A"));
    EXPECT_EQ(shown[2].scoreAvg, QStringLiteral("N/A"));
    EXPECT_EQ(shown[2].yakuAvg, QStringLiteral("N/A"));
    EXPECT_EQ(shown[3].name, QStringLiteral(" "));
    // A blank single-game slot keeps a space in its rounds column, unlike the empty rounds column
    // of a tournament slot.
    EXPECT_EQ(shown[3].rnd, QStringLiteral(" "));
}

TEST(ListText, ATournamentRowShowsRoundsWonOfRoundsAndTheStoredAverages) {
    RecordsStore s;
    s.hof.InitHallOfFame();
    s.hof.AddHallOfFameRecord(QStringLiteral("Tom"), 125, 7, 7, 10);
    // The last two fields are averages over the ten rounds: 125/10 = 12.5 shows as 13 and 7/10 =
    // 0.7 shows as 1. The rounds column is built from 7 won of 10 as "7/10".
    EXPECT_EQ(s.hof.GetHallOfFameText(1).split(QLatin1Char(':')).at(0), QStringLiteral("Tom,09/09/2001,125,7,7,10,13,1"));
    const HofRows shown = hallOfFameRows(s.hof.GetHallOfFameText(1), 1);
    EXPECT_EQ(shown[0].rnd, QStringLiteral("7/10"));
    EXPECT_EQ(shown[0].scoreAvg, QStringLiteral("13"));
    EXPECT_EQ(shown[0].yakuAvg, QStringLiteral("1"));
    EXPECT_EQ(shown[1].rnd, QString());
}

TEST(ListText, NamesWithSeparatorsKeepTheirRowAndFields) {
    RecordsStore s;
    s.hof.InitHallOfFame();
    // The names hold the row separator, the field separator and the escape mark itself.
    s.hof.AddHallOfFameRecord(QStringLiteral("Me, myself: I"), 90, 2, 0, 0);
    s.hof.AddHallOfFameRecord(QStringLiteral(":::,,,%"), 80, 1, 0, 0);
    s.hof.AddHallOfFameRecord(QStringLiteral("Tom:Jr,"), 200, 9, 3, 4);
    for (const int type : {0, 1}) {
        const QString text = s.hof.GetHallOfFameText(type);
        const QStringList rows = text.split(QLatin1Char(':'));
        ASSERT_EQ(rows.size(), 10) << text.toStdString();
        // A fixed field count on every row, blank ones included, shows that no name's ',' or ':'
        // leaked out as a separator.
        for (const QString& r : rows) EXPECT_EQ(r.split(QLatin1Char(',')).size(), type ? 8 : 7) << r.toStdString();
    }
    const HofRows single = hallOfFameRows(s.hof.GetHallOfFameText(0), 0);
    EXPECT_EQ(single[0].name, QStringLiteral("Me, myself: I"));
    EXPECT_EQ(single[0].score, QStringLiteral("90"));
    EXPECT_EQ(single[1].name, QStringLiteral(":::,,,%"));
    EXPECT_EQ(single[1].yakus, QStringLiteral("1"));
    const HofRows tour = hallOfFameRows(s.hof.GetHallOfFameText(1), 1);
    EXPECT_EQ(tour[0].name, QStringLiteral("Tom:Jr,"));
    EXPECT_EQ(tour[0].rnd, QStringLiteral("3/4"));
}

TEST(ListText, EscapingChangesOnlyTheSeparatorsAndItsOwnMark) {
    struct Case { const char* plain; const char* escaped; };
    const Case cases[] = {
        {"Ann", "Ann"}, {"a,b", "a%2Cb"}, {"a:b", "a%3Ab"}, {"50%", "50%25"}, {"%2C", "%252C"}, {"", ""},
    };
    for (const Case& c : cases) {
        // Only ',', ':' and '%' are escaped, as %2C, %3A and %25. Escaping '%' first makes "%2C"
        // round-trip as "%252C" rather than turning back into a comma.
        EXPECT_EQ(escapeListField(QString::fromUtf8(c.plain)), QString::fromUtf8(c.escaped)) << c.plain;
        EXPECT_EQ(unescapeListField(QString::fromUtf8(c.escaped)), QString::fromUtf8(c.plain)) << c.escaped;
    }
    // Marks it did not make are shown as they stand.
    for (const char* odd : {"%", "a%", "%z", "%zz", "%2", "100%x"})
        EXPECT_EQ(unescapeListField(QString::fromLatin1(odd)), QString::fromLatin1(odd)) << odd;
}

// The viewer reads whatever text it is given into exactly ten rows.
TEST(ListText, ViewerRowsFromAnyTextAreTenWithoutFailing) {
    QStringList many;
    // Each built row has two more fields than a single-game row needs, and there are fourteen rows
    // instead of ten.
    for (int i = 1; i <= 14; ++i) many << QStringLiteral("P%1,01/02/2003,%1,0,N/A,N/A,N/A,extra,extra").arg(i);
    struct Case { const char* what; QString text; };
    const Case cases[] = {
        {"fourteen rows", many.join(QLatin1Char(':'))},
        {"empty", QString()},
        {"one short row", QStringLiteral("Solo")},
        {"only separators", QStringLiteral(":::,,,::::::,,::")},
    };
    for (const Case& c : cases) {
        for (const int type : {0, 1}) {
            const HofRows rows = hallOfFameRows(c.text, type);
            EXPECT_EQ(rows.size(), 10u) << c.what;
        }
    }
    const HofRows fourteen = hallOfFameRows(many.join(QLatin1Char(':')), 0);
    // Rows after the tenth are dropped and extra fields are ignored, so row 9 is P10 and its
    // seventh field is still read.
    EXPECT_EQ(fourteen[9].name, QStringLiteral("P10"));
    EXPECT_EQ(fourteen[9].yakuAvg, QStringLiteral("N/A"));
    const HofRows solo = hallOfFameRows(QStringLiteral("Solo"), 1);
    EXPECT_EQ(solo[0].name, QStringLiteral("Solo"));
    // Fields missing from a short row become a single space. The tournament rounds column becomes
    // an empty string instead.
    EXPECT_EQ(solo[0].score, QStringLiteral(" "));
    EXPECT_EQ(solo[0].rnd, QString());
    EXPECT_EQ(solo[5].name, QStringLiteral(" "));
}

TEST(ListText, TheDateColumnIsReadAsADateAndWrittenMonthFirst) {
    struct Case { const char* stored; const char* shown; };
    const Case cases[] = {
        {"09/09/2001", "09/09/2001"}, {"9/9/2001", "09/09/2001"}, {"12/01/2000", "12/01/2000"},
        {"13/45/2001", "13/45/2001"}, {"someday", "someday"},     {" ", " "},
    };
    for (const Case& c : cases) {
        const QString text = QStringLiteral("Ann,%1,1,1,N/A,N/A,N/A").arg(QString::fromLatin1(c.stored));
        EXPECT_EQ(hallOfFameRows(text, 0)[0].date, QString::fromLatin1(c.shown)) << c.stored;
    }
}
