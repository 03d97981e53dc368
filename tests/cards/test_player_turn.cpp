#include "support/Arrange.h"
#include "support/Link.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

namespace {
// Outlined table places.
std::vector<int> outlined(Program& p) {
    std::vector<int> v;
    for (size_t i = 0; i < p.w.t.shpTHilite.size(); ++i)
        if (p.w.t.shpTHilite[i]->visible()) v.push_back(static_cast<int>(i));
    return v;
}
// Cards (by card number) in a side's capture rows.
std::multiset<int> captured(Program& p, int side) {
    std::multiset<int> s;
    for (const ControlArray& row : p.w.s.panel(side).rows)
        for (const Control* c : row)
            if (c->hasPicture()) s.insert(c->picture().mid(5).toInt());
    return s;
}
}  // namespace

TEST(Matching, BestIsMostPointsThenLowerPlace) {
    TestProgram t;
    t.start();
    // Month 1: 0 is worth 20, 1 worth 10, 2 and 3 nothing.
    arrange(t, {{3}, {}, {2, 1, 0, 20, 43}, {}});
    PlayerTurn& turn = t.p().turn;
    EXPECT_EQ(turn.RelativeCheck(0, false), 2);                 // the 20 at place 2
    EXPECT_EQ(outlined(t.p()), std::vector<int>{});             // nothing outlined without the flag
    EXPECT_EQ(turn.RelativeCheck(0, true), 2);
    EXPECT_EQ(outlined(t.p()), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(turn.RelativeCheck(-1, true), -1);
    // Only the played card is wild; the wild card on the table is an ordinary month-11 card.
    arrange(t, {{40}, {}, {0, 43, 9}, {}});
    EXPECT_EQ(turn.RelativeCheck(0, true), 1);                  // card 40 (month 11) takes the wild card
    EXPECT_EQ(outlined(t.p()), std::vector<int>{1});
    arrange(t, {{4}, {}, {43, 0}, {}});
    EXPECT_EQ(turn.RelativeCheck(0, true), -1);
    EXPECT_TRUE(outlined(t.p()).empty());
    // The wild card played matches every occupied place and prefers the most points.
    arrange(t, {{43}, {}, {2, 9, 0, 13}, {}});
    EXPECT_EQ(turn.RelativeCheck(0, true), 2);
    EXPECT_EQ(outlined(t.p()), (std::vector<int>{0, 1, 2, 3}));
    // Equal points: the lower place.
    arrange(t, {{4}, {}, {10, 6, 7}, {}});
    EXPECT_EQ(turn.RelativeCheck(0, true), 1);
}

TEST(HiliteCards, GroupsAreExactAndColoursFollowTheSide) {
    TestProgram t;
    t.start();
    arrange(t, {{0}, {}, {1}, {}});
    PlayerTurn& turn = t.p().turn;
    turn.HiliteCards(QStringLiteral("P"), 3, true);
    const Control* hand = t.w().t.shpPHilite;
    EXPECT_TRUE(hand->visible());
    EXPECT_EQ(hand->tag(), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(hand->left(), 2535 + 30);
    EXPECT_DOUBLE_EQ(hand->top(), 5700 + 30);
    EXPECT_EQ(hand->color(), 0x00FF0000u);
    for (const char* other : {"p", "C", "", "PT"}) {
        turn.HiliteCards(QString::fromLatin1(other), 3, false);
        EXPECT_TRUE(hand->visible()) << other;
    }
    t.w().mintTurn = 1;
    turn.HiliteCards(QStringLiteral("T"), 2, false);   // hidden, but it takes the side's colour
    EXPECT_EQ(t.w().t.shpTHilite[2]->color(), 0x000000FFu);
    EXPECT_FALSE(t.w().t.shpTHilite[2]->visible());
    turn.HiliteCards(QStringLiteral("P"), 0, false);
    EXPECT_FALSE(hand->visible());
    EXPECT_EQ(hand->tag(), QStringLiteral("-1"));
}

TEST(PlayerTurnClicks, SelectMoveAndDeselect) {
    TestProgram t;
    t.start();
    arrange(t, {{0, 4, 9}, {}, {1, 5, 20}, {}});
    PlayerTurn& turn = t.p().turn;
    turn.imgPCard_Click(0);
    EXPECT_EQ(t.w().t.shpPHilite->tag(), QStringLiteral("0"));
    EXPECT_EQ(outlined(t.p()), std::vector<int>{0});
    turn.imgPCard_Click(1);   // the selection moves
    EXPECT_EQ(t.w().t.shpPHilite->tag(), QStringLiteral("1"));
    EXPECT_EQ(outlined(t.p()), std::vector<int>{1});
    turn.imgPCard_Click(1);   // and goes away
    EXPECT_FALSE(t.w().t.shpPHilite->visible());
    EXPECT_TRUE(outlined(t.p()).empty());
    // A click on an empty hand place clears everything.
    turn.imgPCard_Click(0);
    turn.imgPCard_Click(5);
    EXPECT_FALSE(t.w().t.shpPHilite->visible());
    EXPECT_TRUE(outlined(t.p()).empty());
    // Busy: the hourglass keeps hand clicks out.
    t.w().form.setMousePointer(11);
    turn.imgPCard_Click(2);
    EXPECT_FALSE(t.w().t.shpPHilite->visible());
}

TEST(PlayerTurnClicks, CaptureWithEitherOutlinedCardThenTurnUpThePile) {
    for (int chosenPlace : {0, 1}) {
        TestProgram t;
        t.start();
        // Hand card 1 (month 1) and table cards 0 and 2 of month 1; the pile card 47 matches nothing.
        arrange(t, {{1, 20}, {12}, {0, 2, 16}, {47}});
        PlayerTurn& turn = t.p().turn;
        turn.imgPCard_Click(0);
        EXPECT_EQ(outlined(t.p()), (std::vector<int>{0, 1}));
        turn.imgTCard_Click(chosenPlace);
        const int takenCard = chosenPlace == 0 ? 0 : 2;
        EXPECT_EQ(captured(t.p(), 0), (std::multiset<int>{1, takenCard}));
        // The hand place stays visible and empty.
        EXPECT_TRUE(t.w().t.imgPCard[0]->visible());
        EXPECT_FALSE(t.w().t.imgPCard[0]->hasPicture());
        EXPECT_TRUE(outlined(t.p()).empty());
        // The pile card was turned up, matched nothing, and after the pause lies on the table.
        EXPECT_EQ(t.w().mintDeckPos, 24);
        EXPECT_EQ(t.w().mintPlayerTurns, 1);
        EXPECT_FALSE(t.w().t.imgFlipCard->hasPicture());
        EXPECT_EQ(t.w().t.imgTCard[static_cast<size_t>(chosenPlace)]->tag(), QStringLiteral("24"));   // the emptied place first
        EXPECT_EQ(t.w().mintTurn, 1);
        EXPECT_TRUE(t.w().tmrComputer.enabled());
        EXPECT_EQ(t.w().mintCompStep, 0);
        EXPECT_EQ(t.w().t.shpPHilite->tag(), QStringLiteral("-1"));
    }
}

TEST(PlayerTurnClicks, WildCardCapturesAnythingAndBooksBothAsWild) {
    TestProgram t;
    t.start();
    arrange(t, {{43}, {}, {2, 9, 20}, {47}});
    t.p().turn.imgPCard_Click(0);
    EXPECT_EQ(outlined(t.p()), (std::vector<int>{0, 1, 2}));
    t.p().turn.imgTCard_Click(1);   // the 10-point cherry ribbon
    const Control* marker = t.w().s.imgGagi[0];
    EXPECT_TRUE(marker->visible());
    EXPECT_EQ(marker->tag(), QString::number(posOf(t.p(), 9)));
    EXPECT_EQ(captured(t.p(), 0), (std::multiset<int>{9, 43}));
}

TEST(PlayerTurnClicks, NonMatchingCardLaysDownByMatOrAnyTableCard) {
    for (bool viaMat : {true, false}) {
        TestProgram t;
        t.start();
        arrange(t, {{4, 8}, {}, {0, 20}, {47}});
        t.p().turn.imgPCard_Click(0);
        EXPECT_TRUE(outlined(t.p()).empty());
        if (viaMat)
            t.p().turn.imgTable_Click();
        else
            t.p().turn.imgTCard_Click(1);
        // Laid on the first empty place (2); the hand place is hidden; the pile card follows.
        EXPECT_EQ(t.w().t.imgTCard[2]->tag(), QString::number(posOf(t.p(), 4)));
        EXPECT_FALSE(t.w().t.imgPCard[0]->visible());
        EXPECT_FALSE(t.w().t.shpPHilite->visible());
        EXPECT_EQ(t.w().t.shpPHilite->tag(), QStringLiteral("0"));
        EXPECT_EQ(t.w().mintPlayerTurns, 1);
        EXPECT_EQ(t.w().t.imgTCard[3]->tag(), QStringLiteral("24"));   // the turned-up card, laid down
        EXPECT_EQ(t.w().mintTurn, 1);
        EXPECT_TRUE(captured(t.p(), 0).empty());
    }
}

TEST(PlayerTurnClicks, MatchingCardIgnoresTheMatAndPlacesNotOutlined) {
    TestProgram t;
    t.start();
    arrange(t, {{1}, {}, {0, 20}, {47}});
    t.p().turn.imgPCard_Click(0);
    t.p().turn.imgTable_Click();
    t.p().turn.imgTCard_Click(1);
    EXPECT_TRUE(t.w().t.imgPCard[0]->hasPicture());
    EXPECT_EQ(t.w().mintDeckPos, 23);
    EXPECT_EQ(outlined(t.p()), std::vector<int>{0});
}

// The outlines show what a card may take, but the rules decide: an outline left showing over a card
// of another month does not let the hand card, or the turned-up card, take it.
TEST(PlayerTurnClicks, AnOutlineOverAnotherMonthDoesNotLetTheCardTakeIt) {
    for (bool turnedUp : {false, true}) {
        SCOPED_TRACE(turnedUp ? "turned-up card" : "hand card");
        TestProgram t;
        t.start();
        // Month-1 cards in hand (place 0) and on top of the pile; iris (month 5) in hand place 1;
        // on the table the month-1 bright (place 0) and a month-9 card (place 1).
        arrange(t, {{2, 18}, {12}, {0, 32}, {3}});
        PlayerTurn& turn = t.p().turn;
        if (turnedUp) {
            turn.imgPCard_Click(1);
            turn.imgTable_Click();
            ASSERT_TRUE(t.w().t.shpFlipCard->visible());
        } else {
            turn.imgPCard_Click(0);
        }
        t.w().t.shpTHilite[1]->setVisible(true);
        turn.imgTCard_Click(1);
        EXPECT_TRUE(t.w().t.imgTCard[1]->hasPicture());
        EXPECT_TRUE(captured(t.p(), 0).empty());
        EXPECT_EQ(t.w().mintTurn, 0);
        turn.imgTCard_Click(0);   // the card it matches it takes
        EXPECT_EQ(captured(t.p(), 0), (std::multiset<int>{0, turnedUp ? 3 : 2}));
    }
}

TEST(PlayerTurnClicks, WhileTheTurnedUpCardWaitsOnlyOutlinedPlacesAct) {
    TestProgram t;
    t.start();
    // Hand card 1 takes card 0; the pile card 9 (month 3) matches card 10 on the table.
    arrange(t, {{1, 20}, {12}, {0, 10, 16}, {9}});
    t.p().turn.imgPCard_Click(0);
    t.p().turn.imgTCard_Click(0);
    ASSERT_TRUE(t.w().t.shpFlipCard->visible());
    EXPECT_EQ(t.w().t.shpFlipCard->color(), 0x00FF0000u);
    EXPECT_EQ(outlined(t.p()), std::vector<int>{1});
    t.p().turn.imgPCard_Click(1);
    EXPECT_FALSE(t.w().t.shpPHilite->visible());
    t.p().turn.imgTable_Click();
    t.p().turn.imgTCard_Click(2);
    EXPECT_TRUE(t.w().t.imgFlipCard->hasPicture());
    EXPECT_EQ(t.w().mintTurn, 0);
    t.p().turn.imgTCard_Click(1);
    EXPECT_FALSE(t.w().t.imgFlipCard->hasPicture());
    EXPECT_FALSE(t.w().t.shpFlipCard->visible());
    EXPECT_EQ(captured(t.p(), 0), (std::multiset<int>{0, 1, 9, 10}));
    EXPECT_EQ(t.w().mintTurn, 1);   // the hand-over
    EXPECT_TRUE(t.w().tmrComputer.enabled());
}

TEST(TablePlaces, EmptyFirstThenNewPlacesAtTheirColumns) {
    TestProgram t;
    t.start();
    arrange(t, {{}, {}, {0, 4, 8, 12, 16, 20, 24, 28}, {}});
    PlayerTurn& turn = t.p().turn;
    t.w().mintTurn = 1;   // no hand-over involved
    turn.AddCardToTable(30);
    turn.AddCardToTable(31);
    ASSERT_EQ(t.w().t.imgTCard.size(), 10u);
    EXPECT_DOUBLE_EQ(t.w().t.imgTCard[8]->left(), 3330);
    EXPECT_DOUBLE_EQ(t.w().t.imgTCard[8]->top(), 2850);
    EXPECT_DOUBLE_EQ(t.w().t.imgTCard[9]->left(), 3330);
    EXPECT_DOUBLE_EQ(t.w().t.imgTCard[9]->top(), 4080);
    EXPECT_DOUBLE_EQ(t.w().t.shpTHilite[9]->left(), 3360);
    EXPECT_DOUBLE_EQ(t.w().t.shpTHilite[9]->top(), 4110);
    EXPECT_TRUE(t.w().t.imgTCard[9]->visible());
    EXPECT_FALSE(t.w().t.shpTHilite[9]->visible());
    EXPECT_EQ(t.w().t.imgTCard[9]->tag(), QStringLiteral("31"));
    EXPECT_EQ(t.w().t.imgTCard[9]->toolTip(), t.p().table.CreateToolTip(31));
    // The new outline lies over its own card.
    const auto& top = t.w().form.topLevel();
    EXPECT_GT(std::find(top.begin(), top.end(), t.w().t.shpTHilite[9]) - top.begin(),
              std::find(top.begin(), top.end(), t.w().t.imgTCard[9]) - top.begin());
    // An emptied place is filled first.
    t.w().t.imgTCard[3]->clearPicture();
    t.w().t.imgTCard[3]->setTag(QStringLiteral("-1"));
    turn.AddCardToTable(32);
    EXPECT_EQ(t.w().t.imgTCard[3]->tag(), QStringLiteral("32"));
    EXPECT_EQ(t.w().t.imgTCard.size(), 10u);
}

TEST(TurnedUpCard, PauseShowsTheCardThenLaysItDownAndPassesTheTurn) {
    TestProgram t;
    t.start();
    arrange(t, {{1, 20}, {12}, {0, 16}, {47}});
    bool seenDuringPause = false;
    int pointerDuringPause = -1;
    t.w().tmrFlipTimer.onTick = [&] {
        seenDuringPause = t.w().t.imgFlipCard->hasPicture() && t.w().t.imgFlipCard->tag() == QStringLiteral("24");
        pointerDuringPause = t.w().form.mousePointer();
        t.p().turn.tmrFlipTimer_Timer();
    };
    t.p().turn.imgPCard_Click(0);
    t.p().turn.imgTCard_Click(0);
    EXPECT_TRUE(seenDuringPause);
    EXPECT_EQ(pointerDuringPause, 11);
    EXPECT_FALSE(t.w().t.imgFlipCard->hasPicture());
    EXPECT_EQ(t.w().t.imgTCard[0]->tag(), QStringLiteral("24"));
    EXPECT_FALSE(t.w().tmrFlipTimer.enabled());
    EXPECT_EQ(t.w().mintTurn, 1);
    EXPECT_EQ(t.w().form.mousePointer(), 11);   // kept for the opponent's turn
}

TEST(TurnedUpCard, CaptureOnTheLastPlayEndsTheDeal) {
    TestProgram t;
    t.start();
    arrange(t, {{1}, {}, {0, 10}, {9}});
    t.w().mintPlayerTurns = 7;
    t.w().mintCompTurns = 8;
    t.ui.answers = {MsgResult::No};   // "Play Again?" No ends the program
    t.p().turn.imgPCard_Click(0);
    t.p().turn.imgTCard_Click(0);
    ASSERT_TRUE(t.w().t.shpFlipCard->visible());
    EXPECT_EQ(t.w().mintPlayerTurns, 8);
    t.p().turn.imgTCard_Click(1);
    ASSERT_FALSE(t.ui.boxes.empty());
    EXPECT_EQ(t.ui.boxes.back().title, QStringLiteral("Play Again?"));
    EXPECT_TRUE(t.ui.ended);
    EXPECT_EQ(t.w().mintTurn, 0);
}

TEST(NetworkPlays, CardMessagesForTheThreeKindsOfPlay) {
    TestProgram t;
    t.start();
    Peer peer;
    ASSERT_TRUE(link(t.p(), peer));
    arrange(t, {{0, 1, 2, 4}, {12}, {3, 8, 10, 13, 17, 21}, {9, 47}});
    t.info().gintGameMode = 1;
    t.info().gintSockState = 7;
    // Hand place 3 (card 4, month 2) matches nothing: laid down.
    t.p().turn.imgPCard_Click(3);
    t.p().turn.imgTable_Click();
    // Its turned-up card 9 (month 3) waits: capture place 1 (card 8) with it.
    ASSERT_TRUE(t.w().t.shpFlipCard->visible());
    t.p().turn.imgTCard_Click(1);
    // Next turn: hand place 1 (card 1) captures place 0 (card 3).
    t.w().mintTurn = 0;
    t.w().mintPlayerFlipped = 0;
    t.w().form.setMousePointer(0);
    t.p().turn.imgPCard_Click(1);
    t.p().turn.imgTCard_Click(0);
    ASSERT_TRUE(waitFor([&] { return peer.received.size() == 3; }));
    EXPECT_EQ(peer.received[0], QStringLiteral("CARD,3,-1"));
    EXPECT_EQ(peer.received[1], QStringLiteral("CARD,24,1"));
    EXPECT_EQ(peer.received[2], QStringLiteral("CARD,1,0"));   // its turned-up card 47 matched nothing: no message
    EXPECT_FALSE(t.ui.ended);
}

TEST(PlayerTurnClicks, NoSelectionBeforeTheOpponentsFirstTick) {
    TestProgram t;
    t.start();
    t.info().gintGameType = 1;
    t.w().mintTurn = 1;   // the opponent starts this deal
    t.p().table.DealCards();
    EXPECT_EQ(t.w().form.mousePointer(), 0);
    t.p().turn.imgPCard_Click(0);
    EXPECT_FALSE(t.w().t.shpPHilite->visible());
}

TEST(NetworkPlays, ClicksDuringTheSendWaitAreShutOutUntilThePlayIsDone) {
    TestProgram t;
    t.start();
    Peer peer;
    ASSERT_TRUE(link(t.p(), peer));
    // Hand card 1 takes card 0; the pile card 9 matches card 10 and waits.
    arrange(t, {{1, 20, 21}, {12}, {0, 10, 16}, {9}});
    t.info().gintGameMode = 1;
    t.info().gintSockState = 7;
    t.p().turn.imgPCard_Click(0);
    bool clickedDuringWait = false;
    QTimer::singleShot(0, [&] {
        clickedDuringWait = true;
        t.p().turn.imgPCard_Click(2);   // arrives while the capture waits for its send
        t.p().turn.imgTable_Click();
    });
    t.p().turn.imgTCard_Click(0);
    ASSERT_TRUE(clickedDuringWait);
    EXPECT_FALSE(t.w().t.shpPHilite->visible());
    EXPECT_TRUE(t.w().t.imgPCard[2]->hasPicture());
    EXPECT_TRUE(t.w().t.shpFlipCard->visible());   // the play goes on: its turned-up card waits
    EXPECT_EQ(t.w().mintDeckPos, 24);
}
