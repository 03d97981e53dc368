#include "rounds/ScoreCard.h"
#include "shell/Settings.h"
#include "shell/SetupForm.h"
#include "support/Files.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

namespace {
QString iniPath(TestProgram& t) { return QDir(t.dir.path()).filePath(QStringLiteral("HANAFUDA.ini")); }

}  // namespace

TEST(SettingsFile, MissingFileIsCreatedWithTheDefaults) {
    TestProgram t;
    ASSERT_FALSE(QFile::exists(iniPath(t)));
    t.start();
    EXPECT_EQ(fileBytes(iniPath(t)), QByteArray("0\r\n10\r\n-1\r\n0\r\n"));
    EXPECT_EQ(t.info().gintGameType, 0);
    EXPECT_EQ(t.info().gintRounds, 10);
    EXPECT_TRUE(t.info().gblnUseYaku);
    EXPECT_EQ(t.info().gintGameMode, 0);
    EXPECT_EQ(t.w().form.caption(), QStringLiteral("Petalwick"));
    EXPECT_FALSE(t.w().menu.mnuVScore.enabled());
    EXPECT_FALSE(t.w().menu.mnuVChat.enabled());
}

TEST(SettingsFile, TournamentFileStartsAsSinglePlayerAndKeepsItsFourthLine) {
    TestProgram t;
    ASSERT_TRUE(writeFile(iniPath(t), "1\r\n5\r\n0\r\n2\r\n"));
    t.start();
    EXPECT_EQ(t.info().gintGameType, 1);
    EXPECT_EQ(t.info().gintRounds, 5);
    EXPECT_FALSE(t.info().gblnUseYaku);
    EXPECT_EQ(t.info().gintGameMode, 0);
    EXPECT_EQ(t.w().form.caption(), QStringLiteral("Petalwick"));
    EXPECT_TRUE(t.w().menu.mnuVScore.enabled());
    EXPECT_FALSE(t.w().menu.mnuVChat.enabled());
    EXPECT_EQ(fileBytes(iniPath(t)), QByteArray("1\r\n5\r\n0\r\n2\r\n"));   // untouched until the next save
}

TEST(SettingsFile, ReadsUpToFourValuesMissingOnesAreZero) {
    struct Case { const char* text; SettingsValues expected; };
    const Case cases[] = {
        {"1\r\n7\r\n", {1, 7, 0, 0}},          // two values: use yaku reads as off
        {"0\r\n10\r\n1\r\n0\r\n", {0, 10, 1, 0}},
        {"1\n12\n-1\n1", {1, 12, -1, 1}},      // line feeds only, no final line end
        {"1,5,0,2\r\n", {1, 5, 0, 2}},         // a number also ends at a comma
        {" 0 \r\n 9 \r\n", {0, 9, 0, 0}},
        {"-32768\r\n32767\r\n", {-32768, 32767, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto v = parseSettingsText(QByteArray(c.text));
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_EQ(*v, c.expected) << c.text;
    }
    TestProgram t;
    ASSERT_TRUE(writeFile(iniPath(t), "1\r\n7\r\n"));
    t.start();
    EXPECT_FALSE(t.info().gblnUseYaku);
    EXPECT_EQ(t.info().gintRounds, 7);
}

// A file that reads as numbers but holds values the options dialog could not have saved: each such
// value is taken as its default, the others as they are, and the file is left as it is until the
// next save (here the options dialog's OK, which writes the options as they were loaded).
TEST(SettingsFile, ValueOutsideTheOptionsRangesIsTakenAsItsDefault) {
    struct Case {
        const char* text;
        int type, rounds;
        bool useYaku;
        const char* saved;   // what OK in the options dialog then writes
    };
    const Case cases[] = {
        {"1\r\n32767\r\n-1\r\n0\r\n", 1, 10, true, "1\r\n10\r\n-1\r\n0\r\n"},
        {"1\r\n-32768\r\n0\r\n0\r\n", 1, 10, false, "1\r\n10\r\n0\r\n0\r\n"},
        {"1\r\n1\r\n-1\r\n0\r\n", 1, 10, true, "1\r\n10\r\n-1\r\n0\r\n"},
        {"1\r\n21\r\n-1\r\n0\r\n", 1, 10, true, "1\r\n10\r\n-1\r\n0\r\n"},
        {"1\r\n2\r\n-1\r\n0\r\n", 1, 2, true, "1\r\n2\r\n-1\r\n0\r\n"},       // the ends of the range stay
        {"1\r\n20\r\n1\r\n0\r\n", 1, 20, true, "1\r\n20\r\n-1\r\n0\r\n"},
        {"7\r\n5\r\n0\r\n0\r\n", 0, 5, false, "0\r\n5\r\n0\r\n0\r\n"},         // no such game type
        {"-1\r\n5\r\n-1\r\n1\r\n", 0, 5, true, "0\r\n5\r\n-1\r\n0\r\n"},
        {"1\r\n", 1, 10, false, "1\r\n10\r\n0\r\n0\r\n"},                          // missing rounds read as 0
        {"0\r\n12\r\n7\r\n0\r\n", 0, 12, true, "0\r\n12\r\n-1\r\n0\r\n"},      // use yaku: any value but 0 is on
        {"0\r\n12\r\n-32768\r\n2\r\n", 0, 12, true, "0\r\n12\r\n-1\r\n0\r\n"},
        {"32767\r\n32767\r\n32767\r\n32767\r\n", 0, 10, true, "0\r\n10\r\n-1\r\n0\r\n"},
        {"-32768,-32768,-32768,-32768", 0, 10, true, "0\r\n10\r\n-1\r\n0\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TestProgram t;
        ASSERT_TRUE(writeFile(iniPath(t), c.text));
        t.start();
        EXPECT_TRUE(t.ui.boxes.empty());
        EXPECT_EQ(t.info().gintGameType, c.type);
        EXPECT_EQ(t.info().gintRounds, c.rounds);
        EXPECT_EQ(t.info().gblnUseYaku, c.useYaku);
        EXPECT_EQ(t.info().gintGameMode, 0);
        EXPECT_EQ(t.w().menu.mnuVScore.enabled(), c.type == 1);
        EXPECT_EQ(fileBytes(iniPath(t)), QByteArray(c.text));   // nothing stored is lost at start-up

        SetupForm f(t.p());
        f.Form_Load();
        EXPECT_EQ(f.optGameType, c.type);
        EXPECT_EQ(f.txtRounds, QString::number(c.rounds));
        f.cmdOK_Click();
        EXPECT_TRUE(t.ui.boxes.empty());
        EXPECT_EQ(fileBytes(iniPath(t)), QByteArray(c.saved));
    }
}

// View > Score lays out one row a round: a file's rounds never make it more than a tournament can have.
TEST(SettingsFile, ScoreCardOfAHostileFileHoldsNoMoreThanTwentyRounds) {
    for (const char* text : {"1\r\n32767\r\n-1\r\n0\r\n", "1\r\n-32768\r\n-1\r\n0\r\n",
                             "5\r\n32767\r\n-1\r\n0\r\n", "1\r\n99\r\n-1\r\n0\r\n"}) {
        SCOPED_TRACE(text);
        TestProgram t;
        ASSERT_TRUE(writeFile(iniPath(t), text));
        t.start();
        std::vector<int> rows;
        t.ui.onShow[Dialog::ScoreCard] = [&] { rows.push_back(ScoreCard(t.p()).Form_Load().rows); };
        t.p().mnuVScore_Click();
        t.p().table.DealCards();   // a tournament under way: the card shows its rounds' scores
        t.p().mnuVScore_Click();
        for (int r : rows) EXPECT_LE(r, options::kMaxRounds + 2);
        if (t.info().gintGameType == 1) {
            EXPECT_EQ(rows, (std::vector<int>{12, 12}));   // the default 10 rounds, a header and a total
            EXPECT_EQ(t.g().gintScores[0].size(), 11u);
        } else {
            EXPECT_TRUE(rows.empty());   // no such game type: a single game has no score card
        }
    }
}

TEST(SettingsFile, GarbageIsReplacedByTheDefaultsWithoutStoppingThePlayer) {
    const QByteArray garbage[] = {
        "",                                    // empty
        "\r\n",                                // a blank line only
        "abc\r\n",                             // not a number
        "1\r\nten\r\n-1\r\n0\r\n",
        "1.5\r\n10\r\n",
        "0x1\r\n",
        "40000\r\n10\r\n-1\r\n0\r\n",          // does not fit 16 bits
        "0\r\n-32769\r\n",
        "0\r\n10\r\n-1\r\n0\r\n5\r\n",         // a fifth value
        "0\r\n10\r\n-1\r\n0\r\nextra",
        "0\r\n10\r\n-1\r\n0\r\n\r\n",          // a blank line at the end
        "0\r\n\r\n10\r\n",                     // a blank line inside
        "0\n10\n\n",
        QByteArray("0\0\r\n10\r\n", 7),        // a NUL byte
        QByteArray(5000, '1'),                 // far too long
    };
    for (const QByteArray& bytes : garbage) {
        EXPECT_FALSE(parseSettingsText(bytes).has_value()) << bytes.left(40).toStdString();
        TestProgram t;
        ASSERT_TRUE(writeFile(iniPath(t), bytes));
        t.start();
        EXPECT_TRUE(t.ui.boxes.empty());
        EXPECT_FALSE(t.ui.ended);
        EXPECT_EQ(t.info().gintGameType, 0);
        EXPECT_EQ(t.info().gintRounds, 10);
        EXPECT_TRUE(t.info().gblnUseYaku);
        EXPECT_EQ(t.info().gintGameMode, 0);
        EXPECT_EQ(fileBytes(iniPath(t)), QByteArray("0\r\n10\r\n-1\r\n0\r\n")) << bytes.left(40).toStdString();
    }
}

TEST(SettingsFile, SaveSetsOptionsAndCaptionByMode) {
    TestProgram t;
    t.start();
    Settings& s = t.p().settings;
    s.SaveSettings(1, 8, 1, 1);
    EXPECT_EQ(t.w().form.caption(), QStringLiteral("Petalwick (Server)"));
    EXPECT_EQ(fileBytes(iniPath(t)), QByteArray("1\r\n8\r\n1\r\n1\r\n"));
    EXPECT_TRUE(t.info().gblnUseYaku);   // 1 is on, as -1 is
    s.SaveSettings(1, 8, 0, 2);
    EXPECT_EQ(t.w().form.caption(), QStringLiteral("Petalwick (Client)"));
    EXPECT_FALSE(t.info().gblnUseYaku);
    s.SaveSettings(0, 10, -1, 0);
    EXPECT_EQ(t.w().form.caption(), QStringLiteral("Petalwick"));
    s.SaveSettings(0, 10, -1, 1);
    s.SaveSettings(0, 10, -1, 3);   // no such mode: stored, the caption stays
    EXPECT_EQ(fileBytes(iniPath(t)), QByteArray("0\r\n10\r\n-1\r\n3\r\n"));
    EXPECT_EQ(t.info().gintGameMode, 3);
    EXPECT_EQ(t.w().form.caption(), QStringLiteral("Petalwick (Server)"));
    // Reading back what was saved with yaku 1 gives yaku on.
    s.SaveSettings(1, 4, 1, 0);
    t.info().gblnUseYaku = false;
    s.LoadSettings();
    EXPECT_TRUE(t.info().gblnUseYaku);
    EXPECT_EQ(t.info().gintRounds, 4);
}

TEST(SettingsFile, AFileThatCannotBeWrittenStillSetsTheOptions) {
    TestProgram t;
    // A folder in the settings file's place: it can be neither read nor written as a file.
    ASSERT_TRUE(QDir(t.dir.path()).mkdir(QStringLiteral("HANAFUDA.ini")));
    t.start();
    EXPECT_TRUE(t.ui.boxes.empty());
    EXPECT_EQ(t.info().gintRounds, 10);
    EXPECT_TRUE(t.info().gblnUseYaku);
    EXPECT_FALSE(t.p().settings.SaveSettings(1, 6, 0, 1));
    EXPECT_EQ(t.info().gintGameType, 1);
    EXPECT_EQ(t.info().gintRounds, 6);
    EXPECT_FALSE(t.info().gblnUseYaku);
    EXPECT_EQ(t.w().form.caption(), QStringLiteral("Petalwick (Server)"));
}
