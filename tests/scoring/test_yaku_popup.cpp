#include "scoring/BookingFixture.h"

using namespace pw;
using namespace pw::test;

namespace {
std::vector<QString> shown(Booking& b) {
    std::vector<QString> v;
    for (const Control* c : b.c().imgYakuShow) v.push_back(c->picture());
    return v;
}
std::vector<QString> cards(std::initializer_list<int> ns) {
    std::vector<QString> v;
    for (int n : ns) v.push_back(pic::card(n));
    return v;
}
}  // namespace

TEST(YakuPopup, DesignPlaceInFrontOfThePlayersPanel) {
    Booking b;
    const ScoringControls& c = b.c();
    EXPECT_FALSE(c.picYakuShow->visible());
    EXPECT_DOUBLE_EQ(c.picYakuShow->left(), 9315);
    EXPECT_DOUBLE_EQ(c.picYakuShow->top(), 6645);
    EXPECT_DOUBLE_EQ(c.imgYakuShow[2]->left(), 1710);
    EXPECT_DOUBLE_EQ(c.imgYakuShow[2]->top(), 345);
    EXPECT_EQ(c.cmdYakuClose->container(), c.picYakuShow);
    const auto& top = b.w().form.topLevel();
    const auto at = [&](const Control* x) { return std::find(top.begin(), top.end(), x) - top.begin(); };
    EXPECT_GT(at(c.picYakuShow), at(b.w().t.Picture1));
}

TEST(YakuPopup, ASlotOpensItsGroupWithCapturedFacesAndGreyOthers) {
    Booking b;
    b.imgClick(4);
    EXPECT_TRUE(b.c().picYakuShow->visible());
    EXPECT_EQ(b.c().picYakuShow->tag(), QStringLiteral("3"));
    EXPECT_EQ(shown(b), cards({51, 52, 53}));

    b.capture(0, 25, 26);        // the player holds card 25 only
    b.imgClick(0);
    EXPECT_EQ(shown(b), cards({25, 49, 50}));
    EXPECT_EQ(b.c().picYakuShow->tag(), QStringLiteral("0"));
    b.capture(0, 24, 27);        // card 24: first member of groups 2 and 3
    b.imgClick(5);
    EXPECT_EQ(shown(b), cards({24, 52, 53}));
    b.capture(1, 12, 14);        // the opponent takes Fuji Ni Kakko: it stays grey here
    EXPECT_EQ(shown(b), cards({24, 52, 53}));
    b.imgClick(7);
    EXPECT_EQ(shown(b), cards({24, 55, 56}));
    EXPECT_EQ(b.c().picYakuShow->tag(), QStringLiteral("6"));
}

TEST(YakuPopup, FollowsOnlyThePlayersCapturesInItsGroup) {
    Booking b;
    b.imgClick(9);                 // group 4: 21, 33, 37
    b.capture(1, 33, 34);          // the opponent: nothing changes in the pop-up
    EXPECT_EQ(shown(b), cards({57, 58, 59}));
    b.capture(0, 37, 38);          // the player: the face shows at once (and the group dies)
    EXPECT_EQ(shown(b), cards({57, 58, 37}));
    b.capture(0, 25, 26);          // another group: no change
    EXPECT_EQ(shown(b), cards({57, 58, 37}));
    // The dead group's slots can no longer open it, but it keeps its pictures.
    EXPECT_FALSE(b.c().imgPYaku[9]->enabled());
    b.cmdClose();
    b.w().click(b.c().imgPYaku[9]);
    EXPECT_FALSE(b.c().picYakuShow->visible());
    EXPECT_EQ(shown(b), cards({57, 58, 37}));
}

TEST(YakuPopup, CloseHidesAndANewDealRefillsOrClosesIt) {
    Booking b;
    b.capture(0, 25, 26);
    b.imgClick(1);
    EXPECT_EQ(shown(b), cards({25, 49, 50}));
    b.p().table.DealCards();                 // open across the deal: back to grey
    EXPECT_TRUE(b.c().picYakuShow->visible());
    EXPECT_EQ(shown(b), cards({48, 49, 50}));
    b.w().click(b.c().cmdYakuClose);
    EXPECT_FALSE(b.c().picYakuShow->visible());

    b.imgClick(22);
    b.info().gblnUseYaku = false;
    b.p().table.DealCards();                 // a deal without yaku closes it
    EXPECT_FALSE(b.c().picYakuShow->visible());
    b.s().imgPYaku_Click(22);                // and a click does nothing
    EXPECT_FALSE(b.c().picYakuShow->visible());
}

TEST(YakuPopup, AfterAFullResetASlotOpensGreyPicturesButShowsNoMagnifier) {
    Booking b;
    b.p().table.NewGame(true);
    b.w().mouseMove(b.c().imgPYaku[13]);
    EXPECT_EQ(b.w().form.mousePointer(), 0);
    b.w().click(b.c().imgPYaku[13]);
    EXPECT_TRUE(b.c().picYakuShow->visible());
    EXPECT_EQ(shown(b), cards({60, 61, 62}));
}

TEST(MagnifierPointer, SlotsSetItAndTheSevenSurfacesTakeItBack) {
    Booking b;
    b.capture(0, 5, 6);        // some cards in the player's 0-point row
    b.imgClick(0);             // the pop-up is open, so its surfaces can be crossed
    b.w().form.setMousePointer(0);
    const ScoringControls& c = b.c();
    struct Surface { const char* what; Control* control; };
    const Surface surfaces[] = {
        {"window background", nullptr},
        {"player's hand", b.w().t.imgPCard[3]},
        {"player's 0-point row", c.player.rows[3].back()},
        {"player's panel", b.w().t.Picture1},
        {"opponent's panel", b.w().t.Picture2},
        {"pop-up", c.picYakuShow},
        {"pop-up picture", c.imgYakuShow[1]},
    };
    for (const Surface& s : surfaces) {
        SCOPED_TRACE(s.what);
        b.w().mouseMove(c.imgPYaku[7]);
        EXPECT_EQ(b.w().form.mousePointer(), 99);
        b.w().mouseMove(s.control);
        EXPECT_EQ(b.w().form.mousePointer(), 0);
    }
    // Surfaces without the reset keep the magnifier.
    const Surface keep[] = {
        {"another slot", c.imgPYaku[20]},   {"a mark", c.lblPYaku[2]},
        {"opponent's board", c.imgCYaku[4]}, {"opponent's 0-point row", c.opponent.rows[3][0]},
        {"player's 10-point row", c.player.rows[1][0]}, {"close button", c.cmdYakuClose},
        {"table place", b.w().t.imgTCard[0]},
    };
    b.w().mouseMove(c.imgPYaku[7]);
    for (const Surface& s : keep) {
        SCOPED_TRACE(s.what);
        b.w().mouseMove(s.control);
        EXPECT_EQ(b.w().form.mousePointer(), 99);
    }
    // A click on a slot takes it back too.
    b.w().click(c.imgPYaku[7]);
    EXPECT_EQ(b.w().form.mousePointer(), 0);
}

TEST(MagnifierPointer, NeverOverADisabledSlotAndNeverInPlaceOfTheHourglass) {
    Booking b;
    b.take(1, {25, 13, 17});   // the opponent completes group 1
    b.w().mouseMove(b.c().imgPYaku[1]);
    EXPECT_EQ(b.w().form.mousePointer(), 0);
    b.s().imgPYaku_MouseMove(1);   // even if the event got through
    EXPECT_EQ(b.w().form.mousePointer(), 0);

    b.w().form.setMousePointer(11);
    b.w().mouseMove(b.c().imgPYaku[5]);
    EXPECT_EQ(b.w().form.mousePointer(), 11);
    b.w().mouseMove(b.w().t.Picture1);   // the resets leave the hourglass alone
    b.w().mouseMove(nullptr);
    EXPECT_EQ(b.w().form.mousePointer(), 11);
    b.w().click(b.c().imgPYaku[5]);      // the click still opens the pop-up
    EXPECT_TRUE(b.c().picYakuShow->visible());
    EXPECT_EQ(b.w().form.mousePointer(), 11);
}
