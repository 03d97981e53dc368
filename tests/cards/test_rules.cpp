// The rules of a play: which table card a card matches, and whether the side to move may make a move.
#include "cards/Rules.h"
#include "support/Arrange.h"

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;
using rules::Fault;
using rules::kLayDown;
using rules::Move;

TEST(Rules, MatchesTheSameMonthAndThePlayedWildCardMatchesAny) {
    struct Case {
        int played, onTable;
        bool matches;
    } cases[] = {
        {2, 0, true},     // month 1 onto month 1
        {2, 32, false},   // month 1 onto month 9
        {47, 44, true},   // month 12 chaff onto the month's bright
        {43, 32, true},   // the wild card takes any card
        {43, 0, true},
        {40, 43, true},   // lying on the table the wild card is a month-11 card
        {4, 43, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rules::matches(makeCardRec(c.played), makeCardRec(c.onTable)), c.matches)
            << c.played << " onto " << c.onTable;
    }
    EXPECT_TRUE(rules::isWild(makeCardRec(43)));
    EXPECT_FALSE(rules::isWild(makeCardRec(42)));
}

// The local player holds month-1 chaff, the wild card and an iris (month 5) in places 0 to 2; the
// opponent an iris and month-1 chaff in places 0 and 1. On the table: the month-1 bright at place 0
// and a month-9 card at place 1; places 2 to 7 are empty. The pile's first card is month-1 chaff.
TEST(Rules, CheckAMoveOfTheSideToMove) {
    TestProgram t;
    t.start();
    arrange(t, {{2, 43, 18}, {19, 1}, {0, 32}, {3}});
    struct Case {
        const char* what;
        int side;
        Move move;
        Fault fault;
    } cases[] = {
        {"same month", 0, Move::fromHand(0, 0), Fault::None},
        {"other month", 0, Move::fromHand(0, 1), Fault::NoMatch},
        {"the wild card onto another month", 0, Move::fromHand(1, 1), Fault::None},
        {"an empty table place", 0, Move::fromHand(0, 2), Fault::EmptyTablePlace},
        {"a table place that is not there", 0, Move::fromHand(0, 8), Fault::EmptyTablePlace},
        {"laid down although it matches", 0, Move::fromHand(0, kLayDown), Fault::MustCapture},
        {"the wild card laid down", 0, Move::fromHand(1, kLayDown), Fault::MustCapture},
        {"laid down, matching nothing", 0, Move::fromHand(2, kLayDown), Fault::None},
        {"a card matching nothing onto a table card", 0, Move::fromHand(2, 0), Fault::NoMatch},
        {"an empty hand place", 0, Move::fromHand(3, kLayDown), Fault::EmptyHandPlace},
        {"a hand place that is not there", 0, Move::fromHand(8, 0), Fault::EmptyHandPlace},
        {"no turned-up card", 0, Move::turnedUp(0), Fault::EmptyHandPlace},
        // The opponent's moves are read from the opponent's hand.
        {"opponent: same month", 1, Move::fromHand(1, 0), Fault::None},
        {"opponent: other month", 1, Move::fromHand(0, 0), Fault::NoMatch},
        {"opponent: laid down, matching nothing", 1, Move::fromHand(0, kLayDown), Fault::None},
        {"opponent: no card in place 2", 1, Move::fromHand(2, kLayDown), Fault::EmptyHandPlace},
    };
    for (const Case& c : cases) {
        t.w().mintTurn = c.side;
        EXPECT_EQ(rules::check(t.p().turn.state(), c.move), c.fault) << c.what;
    }

    // The pile's month-1 chaff turned up for the local player: it waits to capture.
    t.w().mintTurn = 0;
    t.p().turn.FlipCard();
    ASSERT_TRUE(t.w().t.shpFlipCard->visible());
    struct TurnedUp {
        const char* what;
        int tablePlace;
        Fault fault;
    } turned[] = {
        {"same month", 0, Fault::None},
        {"other month", 1, Fault::NoMatch},
        {"an empty table place", 5, Fault::EmptyTablePlace},
        {"laid down although it waits", kLayDown, Fault::MustCapture},
    };
    for (const TurnedUp& c : turned) {
        EXPECT_EQ(rules::check(t.p().turn.state(), Move::turnedUp(c.tablePlace)), c.fault) << c.what;
    }
}

TEST(Rules, StateSaysWhichCardLiesWhere) {
    TestProgram t;
    t.start();
    arrange(t, {{2, 43}, {19}, {0, 32}, {3}});
    const rules::State s = t.p().turn.state();
    EXPECT_EQ(s.handCard(0, 1), 1);   // deck positions: the local hand from 0, the opponent's from 8
    EXPECT_EQ(s.handCard(1, 0), 8);
    EXPECT_EQ(s.handCard(1, 1), -1);
    EXPECT_EQ(s.handCard(0, -1), -1);
    EXPECT_EQ(s.tableCard(1), 17);
    EXPECT_EQ(s.tableCard(2), -1);
    EXPECT_EQ(s.tableCard(s.tablePlaces()), -1);
    EXPECT_EQ(s.turnedUpCard(), -1);
    EXPECT_EQ(s.cardOf(Move::fromHand(1, 0)), 1);
    // A captured card's place is empty.
    emptyPlace(t.w().t.imgTCard[0]);
    EXPECT_EQ(s.tableCard(0), -1);
    EXPECT_EQ(rules::bestCapture(s, 0), -1);   // the month-1 chaff has nothing left to take
    EXPECT_EQ(rules::bestCapture(s, 1), 1);    // the wild card takes what is left
    // The best capture: the most points, the lower place on a tie.
    arrange(t, {{43}, {}, {2, 9, 0, 13}, {}});
    EXPECT_EQ(rules::bestCapture(s, 0), 2);
}
