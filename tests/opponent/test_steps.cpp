/*
 * Checks that each tick of the opponent's timer moves its turn on by exactly one step, and what
 * each step leaves on the table. It also covers how a turn and the deal end, and that a network
 * opponent waits at step 0 until its move arrives. The timer is fired by hand through tick, so
 * each step can be checked in turn; only the last test lets the real timer run with shortened
 * ticks.
 */
#include "support/Arrange.h"

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

namespace {
// Hands the turn to the opponent as the player's last play does (its timer is driven by hand here).
void handOver(TestProgram& t) {
    // mintPlayerFlipped and the enabled timer are what the end of the turn resets; later checks
    // find them back at 0 and off.
    t.w().mintTurn = 1;
    t.w().mintCompStep = 0;
    t.w().mintPlayerFlipped = 1;
    t.w().tmrComputer.setEnabled(true);
}
// Calls the timer's handler at once, one step per call, with no waiting.
void tick(TestProgram& t) { t.w().tmrComputer.fire(); }

// Remote moves that have not arrived yet.
struct NothingYet : MoveSource {
    // Counts every request, so a test can see the opponent ask once per tick while its move is
    // missing.
    int asked = 0;
    std::optional<HandPlay> handPlay() override { ++asked; return std::nullopt; }
    std::optional<rules::Move> turnedUpPlay() override { ++asked; return std::nullopt; }
};
}  // namespace

TEST(OpponentSteps, OneStepPerTickAgainstTheComputer) {
    TestProgram t;
    t.start();
    // The computer's card 1 takes card 0; its pile card 9 matches card 10.
    arrange(t, {{20}, {1, 30}, {0, 10, 16}, {9}});
    handOver(t);
    t.w().t.imgTurn[0]->setVisible(true);

    tick(t);   // step 0: choose, face up
    EXPECT_EQ(t.w().form.mousePointer(), 11);
    EXPECT_TRUE(t.w().t.imgTurn[1]->visible());
    EXPECT_FALSE(t.w().t.imgTurn[0]->visible());
    EXPECT_EQ(t.w().mintCompStep, 1);
    EXPECT_EQ(t.w().t.imgCCard[0]->picture(), t.w().mCards[8].Picture);
    EXPECT_TRUE(t.w().t.imgTCard[0]->hasPicture());

    tick(t);   // step 1: capture
    EXPECT_EQ(t.w().mintCompStep, 2);
    EXPECT_FALSE(t.w().t.imgTCard[0]->hasPicture());
    EXPECT_FALSE(t.w().t.imgCCard[0]->hasPicture());

    tick(t);   // step 2: turn up, it matches and waits
    EXPECT_EQ(t.w().mintCompStep, 3);
    EXPECT_TRUE(t.w().t.shpFlipCard->visible());
    EXPECT_EQ(t.w().mintCompCard, 24);

    tick(t);   // step 3: capture with it, end the turn
    EXPECT_EQ(t.w().mintCompStep, 4);
    EXPECT_EQ(t.w().mintCompTurns, 1);
    // At the end of the turn what handOver set is undone: turn 0, flag 0, pointer 0, timer off,
    // and the player's turn marker shows again.
    EXPECT_EQ(t.w().mintTurn, 0);
    EXPECT_EQ(t.w().mintPlayerFlipped, 0);
    EXPECT_EQ(t.w().form.mousePointer(), 0);
    EXPECT_FALSE(t.w().tmrComputer.enabled());
    EXPECT_TRUE(t.w().t.imgTurn[0]->visible());
    EXPECT_FALSE(t.w().t.imgTurn[1]->visible());
    EXPECT_FALSE(t.w().t.imgFlipCard->hasPicture());
    EXPECT_EQ(t.p().scoring.SideTotal(1), 20 + 10 + 10);
    EXPECT_FALSE(t.w().menu.mnuVChat.enabled());   // single player: never touched
}

TEST(OpponentSteps, TurnedUpCardThatMatchedNothingOnlyEndsTheTurn) {
    TestProgram t;
    t.start();
    arrange(t, {{20}, {44, 30}, {0, 16}, {47}});
    handOver(t);
    tick(t);
    tick(t);
    tick(t);   // 47 matches nothing: paused, then laid on the table
    EXPECT_FALSE(t.w().t.imgFlipCard->hasPicture());
    // The total is read after the turned-up card was laid down, so the last tick must add nothing
    // to it.
    const int before = t.p().scoring.SideTotal(1);
    tick(t);
    EXPECT_EQ(t.w().mintCompTurns, 1);
    EXPECT_EQ(t.p().scoring.SideTotal(1), before);
    EXPECT_EQ(t.w().mintTurn, 0);
}

TEST(OpponentSteps, LastPlayOfTheDealEndsItOneTickLater) {
    TestProgram t;
    t.start();
    arrange(t, {{20}, {44}, {0, 16}, {47}});
    // With the player's eight plays done and the opponent on its seventh, this turn is the last of
    // the deal.
    t.w().mintPlayerTurns = 8;
    t.w().mintCompTurns = 7;
    // The queued No answers the Play Again? box when it is shown.
    t.ui.answers = {MsgResult::No};
    handOver(t);
    tick(t);
    tick(t);
    tick(t);
    tick(t);   // the opponent's eighth play
    EXPECT_EQ(t.w().mintCompTurns, 8);
    EXPECT_FALSE(t.w().t.imgTurn[0]->visible());
    EXPECT_FALSE(t.w().t.imgTurn[1]->visible());
    // The timer stays on after the last play so the deal ends on the next tick; both turn markers
    // are hidden and no box has been shown yet.
    EXPECT_TRUE(t.w().tmrComputer.enabled());
    EXPECT_TRUE(t.ui.boxes.empty());
    tick(t);   // EndMatch
    ASSERT_FALSE(t.ui.boxes.empty());
    EXPECT_EQ(t.ui.boxes.back().title, QStringLiteral("Play Again?"));
    EXPECT_FALSE(t.w().tmrComputer.enabled());
}

TEST(OpponentSteps, EighthPlayWithThePlayerStillToPlayHandsBack) {
    TestProgram t;
    t.start();
    arrange(t, {{20}, {44}, {0, 16}, {47}});
    // The player still has a play, so after the opponent's eighth the turn goes back to the player
    // and no box is shown.
    t.w().mintPlayerTurns = 7;
    t.w().mintCompTurns = 7;
    handOver(t);
    for (int i = 0; i < 4; ++i) tick(t);
    EXPECT_EQ(t.w().mintCompTurns, 8);
    EXPECT_FALSE(t.w().tmrComputer.enabled());
    EXPECT_TRUE(t.w().t.imgTurn[0]->visible());
    EXPECT_EQ(t.w().mintTurn, 0);
    EXPECT_TRUE(t.ui.boxes.empty());
}

TEST(OpponentSteps, NetworkStepWaitsForItsMessage) {
    TestProgram t;
    t.start();
    arrange(t, {{20}, {44}, {0, 16}, {47}});
    // Game mode 1 with a remote source makes each tick ask the remote for the opponent's move.
    t.info().gintGameMode = 1;
    NothingYet remote;
    t.p().opponent.remote = &remote;
    handOver(t);
    // The chat menu is enabled first to show that the network step turns it off, unlike the
    // single-player game.
    t.w().menu.mnuVChat.setEnabled(true);
    for (int i = 0; i < 3; ++i) tick(t);
    // One request per tick, and the step never leaves 0 while no move has come.
    EXPECT_EQ(remote.asked, 3);
    EXPECT_EQ(t.w().mintCompStep, 0);
    EXPECT_EQ(t.w().form.mousePointer(), 11);
    EXPECT_TRUE(t.w().t.imgTurn[1]->visible());
    EXPECT_FALSE(t.w().menu.mnuVChat.enabled());
    EXPECT_EQ(t.w().mintTurn, 1);
}

TEST(OpponentSteps, TimerDrivesAWholeTurn) {
    // The 0.002 factor shortens the timer's ticks, so the real timer can play a whole turn while
    // waitFor polls.
    TestProgram t(0.002);
    t.start();
    arrange(t, {{20}, {1, 30}, {0, 10, 16}, {9}});
    handOver(t);
    ASSERT_TRUE(waitFor([&] { return t.w().mintCompTurns == 1; }));
    EXPECT_EQ(t.w().mintTurn, 0);
    EXPECT_FALSE(t.w().tmrComputer.enabled());
}
