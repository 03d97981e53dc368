/*
 * Runs deals and tournaments to their end and checks the results they show. It covers the win,
 * lose and tie banners, the record-holder offers and the end-of-deal sound. recordOffers hooks the
 * HallOfFameWinner dialog so that each time it opens, its inputs are saved as an Offer, and the
 * score card closes by itself. endRound sets both sides' totals and the player's yaku for the
 * deal, marks both sides as done, and then calls EndMatch. This is how the tests step one round at
 * a time.
 */
#include "support/Arrange.h"
#include "platform/PictureIds.h"
#include "shell/SetupForm.h"
#include "support/Totals.h"

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

namespace {
// The inputs one record-holder dialog was opened with, compared as a whole so a failing test
// prints every field.
struct Offer {
    int score, yaku, roundsWon, rounds;
    QString caption;
    bool operator==(const Offer&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Offer& f) {
    return o << f.caption.toStdString() << " " << f.score << " yaku " << f.yaku << " won " << f.roundsWon << "/" << f.rounds;
}

// Records every record-holder dialog the copy opens (and stores nothing).
std::vector<Offer>& recordOffers(TestProgram& t) {
    // Keyed by program address, and each list lives as long as the test binary. Clearing it on
    // every call matters because a later TestProgram can sit at the same address as an earlier
    // one.
    static std::map<TestProgram*, std::vector<Offer>> all;
    auto& v = all[&t];
    v.clear();
    t.ui.closeAtOnce({Dialog::ScoreCard});
    t.ui.onShow[Dialog::HallOfFameWinner] = [&t, &v] {
        const HofWinnerInputs& in = t.p().hofWinner;
        v.push_back({in.mintScore, in.mintYakuCount, in.mintRoundsWon, in.mintRounds, in.mstrFormCaption});
    };
    return v;
}

// Starts the copy with its records open for a tournament of the given rounds against the computer;
// the record offers it will make.
std::vector<Offer>& tournamentWithRecords(TestProgram& t, int rounds) {
    t.start();
    openRecords(t);
    t.info().gintGameType = 1;
    t.info().gintRounds = rounds;
    return recordOffers(t);
}

void endRound(TestProgram& t, int P, int C, int yaku = 0) {
    setTotals(t.p(), P, C);
    // Only the player's yaku count is set, because the offers tested here are all the player's.
    t.w().mintLastYakuCount[0] = yaku;
    // As every caller of the end of a deal: both sides through, the opponent's timer off.
    t.w().mintPlayerTurns = t.w().mintCompTurns = 8;
    t.w().tmrComputer.setEnabled(false);
    t.w().mintTurn = 0;
    t.p().rounds.EndMatch();
}
}  // namespace

TEST(Results, BannersAndTheSingleGameOffer) {
    struct Case { int P, C; int playerBanner, opponentBanner; bool offered; };
    // Banner 0 goes to the winner and 1 to the loser, and a tie shows 2 on both sides. An offer
    // appears on a player win or a tie, even at 0:0, but not on a loss.
    const Case cases[] = {{95, 60, 0, 1, true}, {60, 95, 1, 0, false}, {70, 70, 2, 2, true}, {0, 0, 2, 2, true}};
    for (const Case& c : cases) {
        TestProgram t;
        t.start();
        openRecords(t);
        auto& offers = recordOffers(t);
        t.p().table.DealCards();
        t.ui.answers = {MsgResult::No};
        endRound(t, c.P, c.C, 1);
        EXPECT_EQ(t.w().t.imgWinLose[0]->picture(), pic::winLose(c.playerBanner)) << c.P << ":" << c.C;
        EXPECT_EQ(t.w().t.imgWinLose[1]->picture(), pic::winLose(c.opponentBanner)) << c.P << ":" << c.C;
        EXPECT_FALSE(t.w().t.imgTurn[0]->visible());
        if (c.offered) {
            ASSERT_EQ(offers.size(), 1u) << c.P << ":" << c.C;
            EXPECT_EQ(offers[0], (Offer{c.P, 1, 0, 0, QStringLiteral("Single Game High Score")}));
        } else {
            EXPECT_TRUE(offers.empty());
        }
    }
}

TEST(Results, NetworkPlayShowsBannersOnly) {
    TestProgram t;
    t.start();
    openRecords(t);
    auto& offers = recordOffers(t);
    t.p().table.DealCards();
    t.info().gintGameMode = 1;
    setTotals(t.p(), 95, 60);
    // CheckWinLose is called directly in network mode: the banners are set, but no record offer is
    // made.
    t.p().rounds.CheckWinLose();
    EXPECT_EQ(t.w().t.imgWinLose[0]->picture(), pic::winLose(0));
    EXPECT_TRUE(offers.empty());
}

TEST(Results, ThreeRoundTournamentLostOnTotal) {
    TestProgram t;
    // Totals over the rounds: the player has 100+50+40 = 190 and the opponent has 80+50+90 = 220.
    auto& offers = tournamentWithRecords(t, 3);
    t.p().table.DealCards();
    endRound(t, 100, 80);
    endRound(t, 50, 50);
    t.ui.answers = {MsgResult::No};
    endRound(t, 40, 90);
    // Single-game offers for the won and the tied round; none for the lost last deal, no tournament record.
    ASSERT_EQ(offers.size(), 2u);
    EXPECT_EQ(offers[0].score, 100);
    EXPECT_EQ(offers[1].score, 50);
    for (const Offer& o : offers) EXPECT_EQ(o.caption, QStringLiteral("Single Game High Score"));
}

TEST(Results, ThreeRoundTournamentWonGivesBothOffersAndTheYakuCount) {
    TestProgram t;
    auto& offers = tournamentWithRecords(t, 3);
    t.p().table.DealCards();
    endRound(t, 100, 80, 1);
    endRound(t, 50, 50, 0);
    t.ui.answers = {MsgResult::No};
    endRound(t, 90, 40, 2);
    ASSERT_EQ(offers.size(), 4u);
    EXPECT_EQ(offers[2], (Offer{90, 2, 0, 0, QStringLiteral("Single Game High Score")}));
    // Tournament offer: score 100+50+90 = 240, yaku 1+0+2 = 3, and 2 rounds won of 3, because the
    // tied round does not count as won. The running yaku total is reset to 0 once it is offered.
    EXPECT_EQ(offers[3], (Offer{240, 3, 2, 3, QStringLiteral("Tournament High Score")}));
    EXPECT_EQ(t.w().mintTournYakuCount, 0);
}

TEST(Results, AnAbandonedTournamentsYakuStayOutOfTheNextRecord) {
    // Ways to give up a running tournament: each leaves no game in progress, and the next click on
    // the pile starts a fresh one.
    struct Case { const char* how; std::function<void(TestProgram&)> abandon; };
    const Case cases[] = {
        {"restart on the draw pile", [](TestProgram& t) {
             t.ui.answers = {MsgResult::Yes};
             t.p().table.imgDeck_Click();
         }},
        {"reset from the options dialog", [](TestProgram& t) {
             t.ui.answers = {MsgResult::Yes};
             SetupForm f(t.p());
             f.Form_Load();
             f.cmdOK_Click();
         }},
    };
    for (const Case& c : cases) {
        TestProgram t;
        auto& offers = tournamentWithRecords(t, 2);
        // The first click on the pile starts the tournament's first deal.
        t.p().table.imgDeck_Click();
        endRound(t, 100, 80, 2);   // two yaku in the round that is then given up
        c.abandon(t);
        ASSERT_EQ(t.info().gintGameInProgress, 0) << c.how;

        t.p().table.imgDeck_Click();
        endRound(t, 60, 50, 0);
        t.ui.answers = {MsgResult::No};
        endRound(t, 90, 40, 1);
        ASSERT_FALSE(offers.empty()) << c.how;
        // Only the fresh tournament counts: 60+90 = 150 points, 0+1 = 1 yaku, and both rounds won.
        // The 2 yaku from the abandoned round are left out.
        EXPECT_EQ(offers.back(), (Offer{150, 1, 2, 2, QStringLiteral("Tournament High Score")})) << c.how;
    }
}

TEST(Results, NoRecordsStoreNoOffer) {
    TestProgram t;
    t.start();   // the records file was never opened
    auto& offers = recordOffers(t);
    t.p().table.DealCards();
    t.ui.answers = {MsgResult::No};
    endRound(t, 95, 60);
    EXPECT_TRUE(offers.empty());
}

TEST(EndComment, CueBandsByMargin) {
    struct Case { int P, C; const char* cue; };
    // The cue depends on the winning margin. A margin up to 50 gives cue 1, 51 to 100 gives cue 2,
    // and over 100 gives cue 3. For example, 100:50 is a margin of 50 and gives pwin1, while
    // 151:50 is 101 and gives pwin3. Equal totals give Tie.wav.
    const Case cases[] = {{100, 50, "pwin1.wav"}, {101, 50, "pwin2.wav"}, {150, 50, "pwin2.wav"}, {151, 50, "pwin3.wav"},
                          {50, 100, "cwin1.wav"}, {50, 101, "cwin2.wav"}, {50, 150, "cwin2.wav"}, {50, 151, "cwin3.wav"},
                          {70, 70, "Tie.wav"},    {0, 0, "Tie.wav"}};
    for (const Case& c : cases) EXPECT_EQ(Rounds::endCommentCue(c.P, c.C), QString::fromLatin1(c.cue)) << c.P << ":" << c.C;

    TestProgram t;
    t.start();
    t.g().redimScores(3);
    // EndComment reads the current round's scores. Round 2 has 30 against 131, a margin of 101 to
    // the opponent, so the expected cue is cwin3, played from the program folder.
    t.w().mintRoundNo = 2;
    t.g().gintScores[0][2] = 30;
    t.g().gintScores[1][2] = 131;
    t.p().rounds.EndComment();
    ASSERT_FALSE(t.p().scoring.soundLog.empty());
    EXPECT_EQ(t.p().scoring.soundLog.back(), t.p().programFolder() + QStringLiteral("/cwin3.wav"));
}
