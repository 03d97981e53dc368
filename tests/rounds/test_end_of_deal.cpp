#include "support/Arrange.h"
#include "support/Link.h"
#include "support/Totals.h"

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

namespace {
// Books a capture with the wild card for a side, as the capture routines do.
void wildCapture(TestProgram& t, int side, int tableCard) {
    t.w().mintTurn = side;
    t.p().scoring.BookCapture(posOf(t.p(), tableCard), posOf(t.p(), 43));
    t.p().scoring.CalcPlayerPoints();
    t.p().scoring.CountYakus();
    t.w().mintTurn = 0;
}
// Both sides have made their eight plays: the end of the deal runs.
void playedOut(TestProgram& t) {
    t.w().mintPlayerTurns = t.w().mintCompTurns = kPlaysPerSide;
    t.p().rounds.EndMatch();
}
// The deal ends, answering No to "Play Again?" if it is asked.
void endDeal(TestProgram& t) {
    t.ui.answers = {MsgResult::No};
    playedOut(t);
}
// A round (or a single deal) ends with these side totals, the player's P and the opponent's C.
void endRound(TestProgram& t, int P, int C) {
    setTotals(t.p(), P, C);
    playedOut(t);
}
// A tournament of n rounds against the computer, its first round dealt; score cards close at once.
void tournament(TestProgram& t, int n) {
    t.start();
    t.ui.closeAtOnce({Dialog::ScoreCard});
    t.info().gintGameType = 1;
    t.info().gintRounds = n;
    t.p().table.DealCards();
}
}  // namespace

TEST(Sweep, NothingWithoutAMarker) {
    TestProgram t;
    t.start();
    arrange(t, {{}, {}, {40, 41, 9}, {}});
    setTotals(t.p(), 30, 20);
    const size_t cues = t.p().scoring.soundLog.size();
    endDeal(t);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(t.w().t.imgTCard[static_cast<size_t>(i)]->hasPicture());
    EXPECT_EQ(t.p().scoring.SideTotal(0), 30);
    EXPECT_EQ(t.p().scoring.SideTotal(1), 20);
    EXPECT_EQ(t.p().scoring.soundLog.size(), cues);
}

TEST(Sweep, PlayerTakesTheMarkedMonthAndEveryWillow) {
    TestProgram t;
    t.start();
    // The player took card 8 (month 3) with the wild card; left on the table: 9 (month 3), 40 (month 11),
    // 16 (month 5).
    arrange(t, {{}, {}, {9, 40, 16}, {8, 43}});
    wildCapture(t, 0, 8);
    ASSERT_TRUE(t.w().s.imgGagi[0]->visible());
    EXPECT_EQ(t.p().scoring.SideTotal(0), 20);
    endDeal(t);
    EXPECT_EQ(t.w().t.imgTCard[0]->tag(), QStringLiteral("-1"));
    EXPECT_FALSE(t.w().t.imgTCard[0]->hasPicture());
    EXPECT_EQ(t.w().t.imgTCard[1]->tag(), QStringLiteral("-1"));
    EXPECT_TRUE(t.w().t.imgTCard[2]->hasPicture());
    EXPECT_EQ(t.p().scoring.SideTotal(0), 20 + 10 + 5);
    EXPECT_EQ(t.p().scoring.SideTotal(1), 0);
    // The marker did not move: it still names card 8.
    EXPECT_EQ(t.w().s.imgGagi[0]->tag(), QString::number(posOf(t.p(), 8)));
}

TEST(Sweep, MarkedWillowTakesEveryWillowOnce) {
    TestProgram t;
    t.start();
    arrange(t, {{}, {}, {40, 41, 0}, {42, 43}});
    wildCapture(t, 0, 42);
    endDeal(t);
    EXPECT_FALSE(t.w().t.imgTCard[0]->hasPicture());
    EXPECT_FALSE(t.w().t.imgTCard[1]->hasPicture());
    EXPECT_TRUE(t.w().t.imgTCard[2]->hasPicture());
    EXPECT_EQ(t.p().scoring.SideTotal(0), 10 + 5 + 5);
}

TEST(Sweep, OpponentsMarkerSweepsToItsSide) {
    TestProgram t;
    t.start();
    arrange(t, {{}, {}, {9, 40, 16}, {8, 43}});
    wildCapture(t, 1, 8);
    ASSERT_TRUE(t.w().s.imgGagi[1]->visible());
    endDeal(t);
    EXPECT_EQ(t.p().scoring.SideTotal(1), 35);
    EXPECT_EQ(t.p().scoring.SideTotal(0), 0);
    EXPECT_TRUE(t.w().t.imgTCard[2]->hasPicture());
    // The sweep made the opponent win: the opponent is named to start a rematch.
    EXPECT_EQ(t.w().mintTurn, 1);
}

TEST(SingleGame, PlayAgainYesDealsNoEnds) {
    TestProgram t;
    t.start();
    t.p().table.DealCards();
    t.ui.answers = {MsgResult::Yes};
    endRound(t, 40, 30);
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].text, QStringLiteral("Do you want to play again?"));
    EXPECT_EQ(t.ui.boxes[0].icon, MsgIcon::Question);
    EXPECT_EQ(t.info().gintGameInProgress, 1);   // a new deal
    EXPECT_EQ(t.w().mintPlayerTurns, 0);
    EXPECT_EQ(t.w().mintTurn, 0);
    EXPECT_FALSE(t.ui.ended);

    t.ui.answers = {MsgResult::No};
    endRound(t, 0, 0);
    EXPECT_TRUE(t.ui.ended);
    EXPECT_EQ(t.ui.boxes.size(), 2u);   // no quit question: no game in progress
    EXPECT_EQ(t.info().gintGameInProgress, 0);
}

TEST(Tournament, TwoRoundsWithTheTableStartersAndTheQuestion) {
    TestProgram t;
    tournament(t, 2);
    endRound(t, 120, 80);
    EXPECT_EQ(t.g().gintScores[0], (std::vector<int>{120, 120, 0}));
    EXPECT_EQ(t.g().gintScores[1], (std::vector<int>{80, 80, 0}));
    EXPECT_EQ(t.ui.timesShown(Dialog::ScoreCard), 1);
    EXPECT_FALSE(t.p().scoreCard.mblnByPassSend);
    EXPECT_EQ(t.w().mintRoundNo, 1);
    EXPECT_EQ(t.w().mintTurn, 0);   // the round's winner starts
    EXPECT_EQ(t.info().gintGameInProgress, 1);
    EXPECT_TRUE(t.ui.boxes.empty());
    EXPECT_EQ(t.w().form.mousePointer(), 0);

    t.ui.answers = {MsgResult::No};
    endRound(t, 60, 60);
    EXPECT_EQ(t.g().gintScores[0], (std::vector<int>{180, 120, 60}));
    EXPECT_EQ(t.g().gintScores[1], (std::vector<int>{140, 80, 60}));
    EXPECT_EQ(t.ui.timesShown(Dialog::ScoreCard), 2);
    EXPECT_EQ(t.w().mintRoundNo, 0);
    EXPECT_EQ(t.info().gintGameInProgress, 0);
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].title, QStringLiteral("Play Again?"));
    EXPECT_GE(t.p().rounds.lastSettleTurns(), 10000);   // the settling wait, also against the computer
    EXPECT_TRUE(t.ui.ended);
}

TEST(Tournament, TiedRoundGivesTheOpponentTheNextDealAndEmptyTotalsBookZero) {
    TestProgram t;
    tournament(t, 3);
    endRound(t, 0, 0);
    EXPECT_EQ(t.g().gintScores[0], (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(t.w().mintTurn, 1);
    EXPECT_TRUE(t.w().tmrComputer.enabled());   // the computer opens round 2
    EXPECT_TRUE(t.w().t.imgTurn[1]->visible());
}

TEST(Tournament, LastRoundYesStartsAFreshTournament) {
    TestProgram t;
    tournament(t, 2);
    for (int round = 0; round < 2; ++round) {
        t.ui.answers = {MsgResult::Yes};
        endRound(t, 50, 10);
    }
    EXPECT_EQ(t.info().gintGameInProgress, 1);
    EXPECT_EQ(t.w().mintRoundNo, 0);
    EXPECT_EQ(t.g().gintScores[0], (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(t.w().mintTurn, 0);
    EXPECT_FALSE(t.ui.ended);
}

TEST(SingleGame, NetworkRematchIsDealtByTheHostOnly) {
    for (int mode : {1, 2}) {
        TestProgram t;
        t.start();
        t.ui.closeAtOnce({Dialog::ConnectionStatus});
        Peer peer;
        ASSERT_TRUE(link(t.p(), peer));
        t.info().gintGameMode = mode;
        t.info().gintSockState = 7;
        t.w().mstrJoinRecv = QStringLiteral("DEAL,10:00:00,1");   // the joiner's deal came from the host
        t.w().mstrSeed = QStringLiteral("10:00:00");
        t.p().table.DealCards();
        t.w().mstrJoinRecv.clear();
        if (mode == 1) {
            ASSERT_TRUE(waitFor([&] { return peer.received.size() == 1; }));   // the first deal's "DEAL"
        }
        peer.received.clear();
        // The local side answers first: it offers the rematch and waits (here the window closes at once).
        t.ui.answers = {MsgResult::Yes};
        endRound(t, 50, 20);
        ASSERT_TRUE(waitFor([&] { return !peer.received.empty(); }));
        if (mode == 1) {
            ASSERT_TRUE(waitFor([&] { return peer.received.size() == 2; }));
            EXPECT_EQ(peer.received[0], QStringLiteral("NEWG,0"));
            EXPECT_TRUE(peer.received[1].startsWith(QLatin1String("DEAL,")));
            EXPECT_TRUE(peer.received[1].endsWith(QLatin1String(",1")));   // the host won: it moves first
            EXPECT_EQ(t.info().gintGameInProgress, 1);
        } else {
            waitFor([&] { return peer.received.size() > 1; }, 300);
            EXPECT_EQ(peer.received, std::vector<QString>{QStringLiteral("NEWG,0")});
            EXPECT_EQ(t.info().gintGameInProgress, 0);   // waits for the host's "DEAL"
            EXPECT_FALSE(t.w().t.imgPCard[0]->hasPicture());
        }
        EXPECT_EQ(t.ui.timesShown(Dialog::ConnectionStatus), 1);
        EXPECT_EQ(t.p().connectionStatus.mstrFormCaption, QStringLiteral("Please Wait..."));
        EXPECT_EQ(t.p().connectionStatus.mstrFormComments, QStringLiteral("Asking your opponent for another game."));
        EXPECT_EQ(t.p().connectionStatus.mConnection, mode);
        EXPECT_FALSE(t.info().gblnRematchReplyPending);
        EXPECT_FALSE(t.ui.ended);
    }
}
