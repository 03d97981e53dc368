/*
 * Drives the opponent's card choice and its plays one step at a time by calling its step methods
 * directly on arranged deals, with no timer running. Each test lays out a deal with arrange, whose
 * second list is the opponent's hand, third the table and fourth the pile. It then hands the move
 * to the opponent at the step it needs and checks the chosen hand place, which cards leave the
 * table or the hand, the outlines and the opponent's side total.
 */
#include "support/Arrange.h"

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

namespace {
// The opponent is to move at step 0 with the arranged deal.
void opponentToMove(TestProgram& t) {
    // Only the turn and the step are set; the computer timer stays off, so nothing moves on unless
    // a test calls a step method itself.
    t.w().mintTurn = 1;
    t.w().mintCompStep = 0;
}
// Hand place p is held at mCards[8 + p], the same offset the chosen card's index mintCompCard
// carries.
int cardAtHandPlace(TestProgram& t, int place) { return t.w().mCards[static_cast<size_t>(8 + place)].CardNo; }
}  // namespace

TEST(ComputerChoice, PicksTheBestSumLowestPlaceOnATie) {
    struct Case {
        const char* what;
        Layout layout;
        int expectedPlace;
        bool outlines;
    };
    // Each case starts a fresh program, so no choice carries into the next; outlines is true only
    // in the cases where the chosen card captures.
    const Case cases[] = {
        // Place 0: card 2 (0) onto card 0 (20) = 20; place 1: card 29 (5) onto card 30? no: 21 (10) onto 20 (5) = 15.
        {"20 + 0 beats 10 + 5", {{}, {21, 2}, {20, 0}, {}}, 1, true},
        {"equal sums take the lower place", {{}, {1, 5}, {2, 6}, {}}, 0, true},
        // Only capture is 0 onto 0: not preferred; the lowest card in the highest place among equals.
        {"a 0 + 0 capture is not preferred", {{}, {2, 14, 40}, {3, 20}, {}}, 1, false},
        {"no capture: lowest card, highest place", {{}, {12, 13, 16, 24, 18, 29, 22}, {0, 44}, {}}, 6, false},
        {"the wild card with a 20 on the table", {{}, {43, 14}, {2, 28, 15}, {}}, 0, true},
    };
    for (const Case& c : cases) {
        TestProgram t;
        t.start();
        arrange(t, c.layout);
        opponentToMove(t);
        t.p().opponent.CompSelectCard();
        // The choice is recorded twice: as the hand place and as the card index 8 + place.
        EXPECT_EQ(t.w().mintCompHandIdx, c.expectedPlace) << c.what;
        EXPECT_EQ(t.w().mintCompCard, 8 + c.expectedPlace) << c.what;
        // The chosen hand card is shown face up, with its own picture, and its tag is set to -1.
        const Control* hand = t.w().t.imgCCard[static_cast<size_t>(c.expectedPlace)];
        EXPECT_EQ(hand->picture(), t.w().mCards[static_cast<size_t>(8 + c.expectedPlace)].Picture) << c.what;
        EXPECT_EQ(hand->tag(), QStringLiteral("-1")) << c.what;
        bool anyOutline = false;
        for (const Control* s : t.w().t.shpTHilite) anyOutline = anyOutline || s->visible();
        EXPECT_EQ(anyOutline, c.outlines) << c.what;
        (void)cardAtHandPlace;
    }
}

TEST(ComputerChoice, TheChosenCardIsPlayedAtTheNextStep) {
    TestProgram t;
    t.start();
    // The wild card in hand, a 20 on the table: it takes the 20 and both bookings are wild.
    arrange(t, {{}, {43, 14}, {2, 28, 15}, {}});
    opponentToMove(t);
    t.p().opponent.CompSelectCard();
    ASSERT_EQ(t.w().mintCompHandIdx, 0);
    // The outline is red while the opponent moves.
    EXPECT_EQ(t.w().t.shpTHilite[1]->color(), 0x000000FFu);
    // CompSelectCard was called directly, so the step is moved to 1 by hand before the drop.
    t.w().mintCompStep = 1;
    t.p().opponent.CompDropCard();
    EXPECT_FALSE(t.w().t.imgTCard[1]->hasPicture());
    EXPECT_TRUE(t.w().t.imgTCard[0]->hasPicture());
    EXPECT_TRUE(t.w().s.imgGagi[1]->visible());
    EXPECT_EQ(t.w().s.imgGagi[1]->tag(), QString::number(posOf(t.p(), 28)));
    EXPECT_FALSE(t.w().s.imgGagi[0]->visible());
    // The emptied hand place keeps its control visible but loses its picture.
    EXPECT_FALSE(t.w().t.imgCCard[0]->hasPicture());
    EXPECT_TRUE(t.w().t.imgCCard[0]->visible());
    EXPECT_EQ(t.p().scoring.SideTotal(1), 20);
    for (const Control* s : t.w().t.shpTHilite) EXPECT_FALSE(s->visible());
}

TEST(ComputerChoice, ThreeOfAMonthTakesTheTenAndLeavesTheOthers) {
    TestProgram t;
    t.start();
    arrange(t, {{}, {6}, {7, 5, 4, 20}, {}});   // month 2: 7 (0), 5 (10), 4 (5); played card 6 (0)
    opponentToMove(t);
    t.p().opponent.CompSelectCard();
    t.w().mintCompStep = 1;
    t.p().opponent.CompDropCard();
    // Played card 6 is worth 0 and the 10 it takes gives 0 + 10 = 10; table places 0 and 2 keep
    // their cards.
    EXPECT_TRUE(t.w().t.imgTCard[0]->hasPicture());
    EXPECT_FALSE(t.w().t.imgTCard[1]->hasPicture());
    EXPECT_TRUE(t.w().t.imgTCard[2]->hasPicture());
    EXPECT_EQ(t.p().scoring.SideTotal(1), 10);
}

TEST(ComputerChoice, NoCaptureLaysTheCardDown) {
    TestProgram t;
    t.start();
    arrange(t, {{}, {12, 14, 16, 18}, {0, 44}, {}});
    opponentToMove(t);
    t.p().opponent.CompSelectCard();
    // Among equals the last place, 3, is chosen; with no capture its card is laid in table place
    // 2, the first after the two cards already there, and the hand place is hidden with tag -1.
    EXPECT_EQ(t.w().mintCompHandIdx, 3);
    t.w().mintCompStep = 1;
    t.p().opponent.CompDropCard();
    EXPECT_EQ(t.w().t.imgTCard[2]->tag(), QString::number(posOf(t.p(), 18)));
    EXPECT_FALSE(t.w().t.imgCCard[3]->visible());
    EXPECT_EQ(t.w().t.imgCCard[3]->tag(), QStringLiteral("-1"));
}

TEST(ComputerChoice, TurnedUpCardCapturesAtStepThree) {
    TestProgram t;
    t.start();
    arrange(t, {{}, {12}, {0, 9, 10}, {8}});   // the pile card 8 (month 3, 20) takes 9 (10) over 10 (0)
    opponentToMove(t);
    // Steps 0 and 1 are skipped: the pile card is turned up at step 2 and only played at step 3.
    t.w().mintCompStep = 2;
    t.p().opponent.CompFlipFromDeck();
    ASSERT_TRUE(t.w().t.shpFlipCard->visible());
    EXPECT_EQ(t.w().t.shpFlipCard->color(), 0x000000FFu);
    EXPECT_EQ(t.w().mintCompCard, 24);
    t.w().mintCompStep = 3;
    t.p().opponent.CompDropCard();
    EXPECT_FALSE(t.w().t.imgTCard[1]->hasPicture());
    EXPECT_TRUE(t.w().t.imgTCard[2]->hasPicture());
    EXPECT_FALSE(t.w().t.imgFlipCard->hasPicture());
    EXPECT_FALSE(t.w().t.shpFlipCard->visible());
    EXPECT_TRUE(t.w().t.imgCCard[0]->hasPicture());   // the hand is untouched at step 3
    // 20 for the pile card and 10 for the card it takes give 30.
    EXPECT_EQ(t.p().scoring.SideTotal(1), 30);
}
