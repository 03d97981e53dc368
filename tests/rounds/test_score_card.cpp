/*
 * Checks the score card's grid, contents, title and network announcements. LoadGridHeader sizes
 * the grid from gintRounds and fills the header row. Form_Load then fills the round rows and the
 * total row from gintScores and picks the title. Form_Activate and Form_Unload send "SCOP"/"SCCL"
 * to a linked peer and set or clear the two card-closed flags.
 */
#include "rounds/ScoreCard.h"
#include "support/Link.h"

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

TEST(ScoreCardLayout, SizesForTwoTenAndTwentyRounds) {
    // Each extra round adds 300 to the grid height: 2 rounds give 4 rows and 1305, 10 give 12 rows
    // and 3705. The button bar top, window height and client height lie 390, 930 and 825 below the
    // grid height's value.
    struct Case { int rounds, grid, bar, window, client; };
    for (const Case c : {Case{2, 1305, 1695, 2235, 2130}, Case{10, 3705, 4095, 4635, 4530},
                         Case{20, 6705, 7095, 7635, 7530}}) {
        TestProgram t;
        t.info().gintRounds = c.rounds;
        const ScoreCardLayout l = ScoreCard(t.p()).LoadGridHeader();
        // The round rows plus one header row and one total row.
        EXPECT_EQ(l.rows, c.rounds + 2);
        EXPECT_EQ(l.gridHeight, c.grid);
        EXPECT_EQ(l.buttonBarTop, c.bar);
        EXPECT_EQ(l.windowHeight, c.window);
        EXPECT_EQ(l.clientHeight, c.client);   // the foot of the button bar
        EXPECT_EQ(l.cells[0][0].text, QStringLiteral("Round"));
        EXPECT_EQ(l.cells[0][1].text, QStringLiteral("Player"));
        EXPECT_EQ(l.cells[0][2].text, QStringLiteral("Computer"));
        EXPECT_TRUE(l.cells[0][2].bold);
    }
    TestProgram t;
    t.info().gintRounds = 2;
    t.info().gintGameMode = 2;
    // In game mode 2 the third column is headed "Opponent" instead of "Computer".
    EXPECT_EQ(ScoreCard(t.p()).LoadGridHeader().cells[0][2].text, QStringLiteral("Opponent"));
}

TEST(ScoreCardLoad, AfterTheFirstRound) {
    TestProgram t;
    t.info().gintRounds = 3;
    t.info().gintGameInProgress = 1;
    t.g().redimScores(3);
    // Element 0 of a side is its total and element r its score for round r; here round 1 is 40 to
    // 25, and rounds 2 and 3 are 0.
    t.g().gintScores[0] = {40, 40, 0, 0};
    t.g().gintScores[1] = {25, 25, 0, 0};
    const ScoreCardLayout l = ScoreCard(t.p()).Form_Load();
    ASSERT_EQ(l.rows, 5);
    EXPECT_EQ(l.cells[1][0].text, QStringLiteral("1"));
    EXPECT_EQ(l.cells[1][1].text, QStringLiteral("40"));
    // With 40 against 25 only the player's round-1 cell is bold, and a round still at 0 shows "0"
    // without bold.
    EXPECT_TRUE(l.cells[1][1].bold);
    EXPECT_EQ(l.cells[1][2].text, QStringLiteral("25"));
    EXPECT_FALSE(l.cells[1][2].bold);
    EXPECT_EQ(l.cells[3][1].text, QStringLiteral("0"));
    EXPECT_FALSE(l.cells[3][1].bold);
    // Row rounds + 1 is the total row: its label is right aligned and both totals are bold on
    // grey.
    EXPECT_EQ(l.cells[4][0].text, QStringLiteral("Total"));
    EXPECT_TRUE(l.cells[4][0].rightAligned);
    EXPECT_EQ(l.cells[4][1].text, QStringLiteral("40"));
    EXPECT_TRUE(l.cells[4][1].bold && l.cells[4][2].bold);
    EXPECT_TRUE(l.cells[4][1].greyBackground && l.cells[4][2].greyBackground);
    EXPECT_EQ(l.title, QStringLiteral("Tournament Score Card"));
}

TEST(ScoreCardLoad, FinalRowAndTheResultTitle) {
    struct Case { int lastPlayer; int totalP, totalC; const char* label; const char* title; };
    const Case cases[] = {
        {30, 200, 150, "Final", "You Win!"},
        {30, 150, 200, "Final", "You Lose!"},
        {30, 150, 150, "Final", "Tie Game!"},
        {0, 150, 200, "Total", "Tournament Score Card"},
    };
    for (const Case& c : cases) {
        TestProgram t;
        t.info().gintRounds = 2;
        t.info().gintGameInProgress = 1;
        t.g().redimScores(2);
        // Round 2 is the last round. A player score of 30 in it turns the last row into "Final"
        // and the title into the result, so 200 against 150 gives "You Win!". With both round-2
        // scores at 0, the row stays "Total" and the title stays neutral.
        t.g().gintScores[0] = {c.totalP, c.totalP - c.lastPlayer, c.lastPlayer};
        t.g().gintScores[1] = {c.totalC, c.totalC, 0};
        const ScoreCardLayout l = ScoreCard(t.p()).Form_Load();
        EXPECT_EQ(l.cells[3][0].text, QString::fromLatin1(c.label));
        EXPECT_EQ(l.title, QString::fromLatin1(c.title));
    }
}

TEST(ScoreCardLoad, FromTheMenuWithNoGameShowsNumbersOnly) {
    TestProgram t;
    t.info().gintRounds = 2;
    t.info().gintGameInProgress = 0;
    t.g().redimScores(2);
    t.g().gintScores[0] = {99, 99, 0};
    const ScoreCardLayout l = ScoreCard(t.p()).Form_Load();
    EXPECT_EQ(l.cells[1][0].text, QStringLiteral("1"));
    EXPECT_EQ(l.cells[2][0].text, QStringLiteral("2"));
    // With no game in progress the round numbers still show, but every score cell stays empty,
    // totals included, even though gintScores holds 99.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c < 3; ++c) EXPECT_TRUE(l.cells[static_cast<size_t>(r)][static_cast<size_t>(c)].text.isEmpty());
    EXPECT_EQ(l.cells[3][0].text, QStringLiteral("Total"));
    EXPECT_TRUE(l.cells[3][1].greyBackground);
}

TEST(ScoreCardHandshake, OpenAndCloseAnnouncements) {
    struct Case { int mode; bool bypass; std::vector<QString> expected; bool serverFlagAfterOpen, clientFlagAfterOpen; };
    // In mode 1 opening sends "SCOP" and clears the server flag. In mode 2 opening sends "SCOP"
    // and clears the client flag, and closing sends "SCCL". With mblnByPassSend set, opening sends
    // nothing and changes no flag, so mode 2 sends only "SCCL" and mode 1 sends nothing.
    const Case cases[] = {
        {1, false, {QStringLiteral("SCOP")}, false, true},
        {2, false, {QStringLiteral("SCOP"), QStringLiteral("SCCL")}, true, false},
        {2, true, {QStringLiteral("SCCL")}, true, true},
        {1, true, {}, true, true},
    };
    for (const Case& c : cases) {
        TestProgram t;
        t.start();
        Peer peer;
        ASSERT_TRUE(link(t.p(), peer));
        t.info().gintGameMode = c.mode;
        // Both flags start set, as when no card is open on either side.
        t.w().mblnServerSCardClosed = t.w().mblnClientSCardClosed = true;
        t.p().scoreCard.mblnByPassSend = c.bypass;
        ScoreCard card(t.p());
        card.Form_Activate();
        EXPECT_EQ(t.w().mblnServerSCardClosed, c.serverFlagAfterOpen) << c.mode << c.bypass;
        EXPECT_EQ(t.w().mblnClientSCardClosed, c.clientFlagAfterOpen) << c.mode << c.bypass;
        card.Form_Unload();
        // Closing sets both flags again, whatever opening cleared.
        EXPECT_TRUE(t.w().mblnServerSCardClosed && t.w().mblnClientSCardClosed);
        EXPECT_FALSE(t.p().scoreCard.mblnByPassSend);   // the next showing is a fresh window
        // Messages reach the peer asynchronously, so the check waits up to 2000 ms for the
        // expected count.
        waitFor([&] { return peer.received.size() >= c.expected.size(); }, 2000);
        EXPECT_EQ(peer.received, c.expected) << c.mode << c.bypass;
    }
}

TEST(ScoreCardHandshake, JoinerAfterTheLinkWasLostSendsNothing) {
    TestProgram t;
    t.start();
    // There is no link() here, so the joiner closes its card with no peer; that only sets its flag
    // and does not end the program.
    t.info().gintGameMode = 2;
    t.w().mblnClientSCardClosed = false;
    ScoreCard(t.p()).Form_Unload();
    EXPECT_TRUE(t.w().mblnClientSCardClosed);
    EXPECT_FALSE(t.ui.ended);
}
