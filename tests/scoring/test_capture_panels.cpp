/*
 * Checks how booked captures appear in each side's capture panel. A panel has four rows by point
 * value: 20, 10, 5 and 0 points in rows 0 to 3. Each row starts as one design element whose place
 * the first card takes, and later cards add controls. lblPoints and lblPointsTotal show "value x
 * count" and the row's points, and row 3's pair shows the side total. mintPointTally[side] keeps
 * the card count ([0]) and the points ([1]) per row. An imgGagi marker covers the table card the
 * wild card took, and a new deal undoes all of it.
 */
#include "scoring/BookingFixture.h"

using namespace pw;
using namespace pw::test;

namespace {
// Expected position of the card at index n of a row.
struct Spot {
    int n;          // index in the row
    double left;
    double top;
};
}  // namespace

TEST(CaptureRows, FirstCardUsesTheDesignElementAndKeepsItsPlace) {
    Booking b;
    b.book(0, 0);   // Matsu Ni Tsuru, 20 points
    const ControlArray& row = b.c().player.rows[0];
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0]->picture(), pic::card(0));
    EXPECT_EQ(row[0]->toolTip(), QStringLiteral("Matsu Ni Tsuru (20 pts.)"));
    // A row's first card sits at left 810; row 0's top is 210.
    EXPECT_DOUBLE_EQ(row[0]->left(), 810);
    EXPECT_DOUBLE_EQ(row[0]->top(), 210);
    EXPECT_EQ(row[0]->container(), b.w().t.Picture1);
    // The opponent's panel is untouched.
    EXPECT_FALSE(b.c().opponent.rows[0][0]->hasPicture());
}

TEST(CaptureRows, TenPointRowTwoLayers) {
    Booking b;
    const std::vector<int> tens = Booking::cardsWorth(10);
    ASSERT_EQ(tens.size(), 11u);
    for (int card : tens) b.book(1, card);
    const ControlArray& row = b.c().opponent.rows[1];
    ASSERT_EQ(row.size(), 11u);
    // The first layer holds indices 0 to 6 at steps of 540, the card width 525 plus 15, so index 6
    // is at 810 + 6 × 540 = 4050. From index 7 a second layer starts half a card (262.5) further
    // right, at 1072.5. It uses the same top and step, so index 10 is at 1072.5 + 3 × 540 =
    // 2692.5.
    const Spot spots[] = {{0, 810, 1080},    {1, 1350, 1080},   {2, 1890, 1080},   {6, 4050, 1080},
                          {7, 1072.5, 1080}, {8, 1612.5, 1080}, {10, 2692.5, 1080}};
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.n);
        const Control* c = row[static_cast<size_t>(s.n)];
        EXPECT_DOUBLE_EQ(c->left(), s.left);
        EXPECT_DOUBLE_EQ(c->top(), s.top);
        EXPECT_DOUBLE_EQ(c->width(), 525);
        EXPECT_DOUBLE_EQ(c->height(), 840);
        EXPECT_TRUE(c->visible());
        EXPECT_TRUE(c->stretch());
        EXPECT_EQ(c->picture(), pic::card(tens[static_cast<size_t>(s.n)]));
        EXPECT_EQ(c->toolTip(), b.p().table.CreateToolTip(tens[static_cast<size_t>(s.n)]));
        // Every added element shares the row's control name and uses its position in the row as
        // index.
        EXPECT_EQ(c->name(), QStringLiteral("imgCPoint10"));
        EXPECT_EQ(c->index(), s.n);
    }
    // The eighth card lies in front of the two first-layer cards it overlaps.
    EXPECT_GT(Booking::depth(row[7]), Booking::depth(row[0]));
    EXPECT_GT(Booking::depth(row[7]), Booking::depth(row[1]));
    // Eleven 10-point cards give "10 x 11" and 110.
    EXPECT_EQ(b.c().opponent.lblPoints[1]->caption(), QStringLiteral("10 x 11"));
    EXPECT_EQ(b.c().opponent.lblPointsTotal[1]->caption(), QStringLiteral("110"));
}

TEST(CaptureRows, ZeroPointFanAndItsSecondLineClippedByThePanel) {
    Booking b;
    const std::vector<int> chaff = Booking::cardsWorth(0);
    ASSERT_EQ(chaff.size(), 23u);
    for (int card : chaff) b.book(0, card);
    const ControlArray& row = b.c().player.rows[3];
    ASSERT_EQ(row.size(), 23u);
    // The 0-point row fans at half a card, 262.5, so index 14 is at 810 + 14 × 262.5 = 4485. Index
    // 15 starts a second line back at 810, half a card height (420) lower. Index 22 is therefore
    // at 810 + 7 × 262.5 = 2647.5.
    const Spot spots[] = {{0, 810, 2910}, {1, 1072.5, 2910}, {14, 4485, 2910}, {15, 810, 3330}, {22, 2647.5, 3330}};
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.n);
        EXPECT_DOUBLE_EQ(row[static_cast<size_t>(s.n)]->left(), s.left);
        EXPECT_DOUBLE_EQ(row[static_cast<size_t>(s.n)]->top(), s.top);
    }
    // Each card in front of the one before.
    for (size_t n = 1; n < row.size(); ++n) EXPECT_GT(Booking::depth(row[n]), Booking::depth(row[n - 1]));
    // The second line reaches past the panel's bottom edge.
    EXPECT_GT(row[15]->top() + row[15]->height(), b.w().t.Picture1->height());
    // No label, no tally, no total for 0-point cards.
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(b.c().player.lblPoints[k]->caption().isEmpty());
        EXPECT_TRUE(b.c().player.lblPointsTotal[k]->caption().isEmpty());
    }
    // Zero-point cards add nothing to the tally or to the side total.
    EXPECT_EQ(b.w().mintPointTally, decltype(b.w().mintPointTally){});
    EXPECT_EQ(b.s().SideTotal(0), 0);
}

TEST(CaptureLabels, CountAndPointsPerRowAndZeroPointCardsChangeNothing) {
    Booking b;
    b.book(0, 0);
    b.book(0, 8);
    b.book(0, 4);    // 5 points
    const CapturePanel& pl = b.c().player;
    EXPECT_EQ(pl.lblPoints[0]->caption(), QStringLiteral("20 x 2"));
    EXPECT_EQ(pl.lblPointsTotal[0]->caption(), QStringLiteral("40"));
    EXPECT_EQ(pl.lblPoints[2]->caption(), QStringLiteral("5 x 1"));
    EXPECT_EQ(pl.lblPointsTotal[2]->caption(), QStringLiteral("5"));
    EXPECT_TRUE(pl.lblPoints[1]->caption().isEmpty());
    // mintPointTally[side][0][row] counts the cards and [side][1][row] sums their points.
    EXPECT_EQ(b.w().mintPointTally[0][0][0], 2);
    EXPECT_EQ(b.w().mintPointTally[0][1][0], 40);
    EXPECT_EQ(b.w().mintPointTally[0][1][2], 5);

    // All captions and the tally are saved first to show that a 0-point card changes only the
    // picture in row 3.
    std::vector<QString> before;
    for (size_t k = 0; k < 4; ++k) before.insert(before.end(), {pl.lblPoints[k]->caption(), pl.lblPointsTotal[k]->caption()});
    const auto tally = b.w().mintPointTally;
    b.book(0, 2);    // Matsu No Kasu, 0 points
    std::vector<QString> after;
    for (size_t k = 0; k < 4; ++k) after.insert(after.end(), {pl.lblPoints[k]->caption(), pl.lblPointsTotal[k]->caption()});
    EXPECT_EQ(after, before);
    EXPECT_EQ(b.w().mintPointTally, tally);
    EXPECT_EQ(pl.rows[3][0]->picture(), pic::card(2));
}

TEST(CaptureLabels, ACardOfNoKnownPointValueIsIgnored) {
    Booking b;
    // Card 5 gets a point value of 15, which matches none of the four rows.
    b.w().mCards[5].Points = 15;
    b.capture(0, 5, 43);   // even with the wild card capturing it
    EXPECT_FALSE(b.c().player.rows[1][0]->hasPicture());
    EXPECT_FALSE(b.c().imgGagi[0]->visible());
    EXPECT_EQ(b.c().imgGagi[0]->tag(), QStringLiteral("-1"));
    EXPECT_EQ(b.w().mintPointTally, decltype(b.w().mintPointTally){});
    EXPECT_EQ(b.c().player.rows[3][0]->picture(), pic::card(43));   // the wild card itself is booked
}

TEST(SideTotal, YakuCountOnlyWithTheOption) {
    struct Case { bool useYaku; const char* total; };
    // Cards 0 and 44 give 40. With the option on, the group holding all three members adds 50 for
    // 90, while the two-member group adds nothing.
    for (const Case c : {Case{true, "90"}, Case{false, "40"}}) {
        SCOPED_TRACE(c.total);
        Booking b;
        b.info().gblnUseYaku = c.useYaku;
        b.book(0, 0);
        b.book(0, 44);
        b.w().mintYakuMembers[0][3] = 3;   // one complete yaku
        b.w().mintYakuMembers[0][4] = 2;   // and one that is not
        b.w().mintTurn = 0;
        // Recalculating with mintTurn 0 rewrites the player's row-3 pair as "Total" and the side
        // total.
        b.s().CalcPlayerPoints();
        EXPECT_EQ(b.c().player.lblPoints[3]->caption(), QStringLiteral("Total"));
        EXPECT_EQ(b.c().player.lblPointsTotal[3]->caption(), QString::fromLatin1(c.total));
        EXPECT_EQ(b.s().SideTotal(0), QString::fromLatin1(c.total).toInt());
    }
}

TEST(SideTotal, OnlyTheSideInMintTurnIsWritten) {
    Booking b;
    // CalcPlayerPoints writes only the side in mintTurn, so the opponent's total stays empty after
    // the player's booking.
    b.book(0, 0);
    EXPECT_EQ(b.c().player.lblPointsTotal[3]->caption(), QStringLiteral("20"));
    EXPECT_TRUE(b.c().opponent.lblPointsTotal[3]->caption().isEmpty());
    EXPECT_EQ(b.s().SideTotal(1), 0);

    b.book(1, 1);   // 10 points for the opponent
    EXPECT_EQ(b.c().opponent.lblPoints[3]->caption(), QStringLiteral("Total"));
    EXPECT_EQ(b.c().opponent.lblPointsTotal[3]->caption(), QStringLiteral("10"));
    EXPECT_EQ(b.c().player.lblPointsTotal[3]->caption(), QStringLiteral("20"));
    // A total of 0 writes nothing.
    b.w().mintTurn = 1;
    // With the opponent's tally cleared its total is 0, and the caption keeps "10" because a zero
    // total writes nothing.
    b.w().mintPointTally[1] = {};
    b.s().CalcPlayerPoints();
    EXPECT_EQ(b.c().opponent.lblPointsTotal[3]->caption(), QStringLiteral("10"));
}

TEST(WildMarker, LandsOnTheCapturedTableCardOfTheCapturingSide) {
    for (int side : {0, 1}) {
        SCOPED_TRACE(side);
        Booking b;
        b.capture(side, 5, 3);       // something else first, so the marked card is not element 0
        b.capture(side, 42, 43);     // the wild card captures Yanagi No Tan (10 points)
        CapturePanel& pn = b.c().panel(side);
        // Card 5 took rows[1][0], so card 42 lands at index 1 of the 10-point row. The marker must
        // follow it there, carry the card number 42 as its tag and lie in front of it.
        const Control* target = pn.rows[1][1];
        ASSERT_EQ(target->picture(), pic::card(42));
        const Control* marker = b.c().imgGagi[static_cast<size_t>(side)];
        EXPECT_TRUE(marker->visible());
        EXPECT_EQ(marker->container(), pn.panel);
        EXPECT_DOUBLE_EQ(marker->left(), target->left());
        EXPECT_DOUBLE_EQ(marker->top(), target->top());
        EXPECT_EQ(marker->tag(), QStringLiteral("42"));
        EXPECT_GT(Booking::depth(marker), Booking::depth(target));
        // The wild card itself went to the 0-point row without a marker.
        EXPECT_EQ(pn.rows[3].back()->picture(), pic::card(43));
        // Cards 5 and 42 make "10 x 2"; cards 3 and 43 add no points, so the total is 20.
        EXPECT_EQ(pn.lblPoints[1]->caption(), QStringLiteral("10 x 2"));
        EXPECT_EQ(pn.lblPointsTotal[3]->caption(), QStringLiteral("20"));
        // The other side's marker stays as the reset left it.
        const Control* other = b.c().imgGagi[static_cast<size_t>(1 - side)];
        EXPECT_FALSE(other->visible());
        EXPECT_EQ(other->tag(), QStringLiteral("-1"));
    }
}

TEST(WildMarker, AnotherMonthElevenCardCapturingTheWildCardSetsNone) {
    Booking b;
    // The marker depends on the capturing card. Here 42 takes the wild card 43 from the table, so
    // no marker appears and 43 still goes to the 0-point row.
    b.capture(0, 43, 42);
    EXPECT_FALSE(b.c().imgGagi[0]->visible());
    EXPECT_EQ(b.c().imgGagi[0]->tag(), QStringLiteral("-1"));
    EXPECT_EQ(b.c().player.rows[3][0]->picture(), pic::card(43));
}

TEST(NewDeal, EmptiesThePanelsAndHidesTheMarkers) {
    Booking b;
    for (int card : Booking::cardsWorth(10)) b.book(0, card);
    for (int card : Booking::cardsWorth(0)) b.book(1, card);
    // Bookings on both sides and a wild capture leave added controls, labels, tally and a marker
    // for the deal to undo.
    b.capture(1, 0, 43);
    b.p().table.DealCards();
    for (CapturePanel* pn : {&b.c().player, &b.c().opponent}) {
        for (size_t k = 0; k < 4; ++k) {
            // Each row shrinks back to its design element, empty and visible at its start place.
            ASSERT_EQ(pn->rows[k].size(), 1u);
            const Control* first = pn->rows[k][0];
            EXPECT_FALSE(first->hasPicture());
            EXPECT_TRUE(first->toolTip().isEmpty());
            EXPECT_TRUE(first->visible());
            EXPECT_DOUBLE_EQ(first->left(), 810);
            EXPECT_DOUBLE_EQ(first->top(), ScoringControls::kRowTop[k]);
            EXPECT_TRUE(pn->lblPoints[k]->caption().isEmpty());
            EXPECT_TRUE(pn->lblPointsTotal[k]->caption().isEmpty());
        }
        // Only the design's children remain: four rows, eight labels, the marker and the banner.
        EXPECT_EQ(pn->panel->children().size(), 14u);
    }
    for (const Control* m : b.c().imgGagi) {
        EXPECT_FALSE(m->visible());
        EXPECT_EQ(m->tag(), QStringLiteral("-1"));
    }
    EXPECT_EQ(b.w().mintPointTally, decltype(b.w().mintPointTally){});
    // Added row elements are also gone from the form's lookup by name and index.
    EXPECT_EQ(b.w().form.find(QStringLiteral("imgPPoint10"), 1), nullptr);
}
