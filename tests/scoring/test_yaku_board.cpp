#include "scoring/BookingFixture.h"
#include "platform/ImageList.h"
#include "scoring/YakuData.h"

using namespace pw;
using namespace pw::test;

namespace {
QString grey(Booking& b, int slot) { return pic::yakuGrey(QStringLiteral("Yaku") + b.g().gstrYakuCodes[static_cast<size_t>(slot)]); }
QString colour(const char* code) { return pic::yakuColor(QStringLiteral("Yaku") + QLatin1String(code)); }
const QString kBack = pic::yakuColor(QStringLiteral("Back"));

std::vector<QString> cueNames(const Booking& b) {
    std::vector<QString> names;
    for (const QString& path : b.program->scoring.soundLog) names.push_back(path.section(QLatin1Char('/'), -1));
    return names;
}
}  // namespace

TEST(YakuData, TheCardDataListsEachMemberCodeOnceAndTheLoadTakesThemInSlotOrder) {
    // Group digit 1 to 8, member digit 1 to 3: a code listed on two cards, or on none, breaks the row.
    std::vector<QString> slotOrder;
    for (int group = 1; group <= yaku::kGroups; ++group)
        for (int member = 1; member <= 3; ++member) slotOrder.push_back(QStringLiteral("%1%2").arg(group).arg(member));
    ASSERT_EQ(slotOrder.size(), size_t(yaku::kSlots));
    EXPECT_EQ(yaku::codes(), slotOrder);

    TestProgram t;
    t.start();
    EXPECT_EQ(std::vector<QString>(t.g().gstrYakuCodes.begin(), t.g().gstrYakuCodes.end()), slotOrder);

    // A card of two groups is the member of both; the wild card's "G" and unknown codes name no card.
    EXPECT_EQ(yaku::memberCard(QStringLiteral("21")), 24);
    EXPECT_EQ(yaku::memberCard(QStringLiteral("31")), 24);
    EXPECT_EQ(yaku::memberCard(QStringLiteral("83")), 8);
    for (const char* unknown : {"G", "90", "84", "1", ""}) EXPECT_EQ(yaku::memberCard(QLatin1String(unknown)), -1) << unknown;
}

TEST(YakuBoard, ResetShowsGreyPicturesOrEmptySlotsAtTheirPlaces) {
    Booking b;
    for (int k : {0, 4, 23}) {
        const Control* mine = b.c().imgPYaku[static_cast<size_t>(k)];
        const Control* theirs = b.c().imgCYaku[static_cast<size_t>(k)];
        EXPECT_EQ(mine->picture(), grey(b, k));
        EXPECT_EQ(theirs->picture(), grey(b, k));
        EXPECT_TRUE(mine->visible() && theirs->visible() && mine->enabled());
        EXPECT_EQ(mine->tag(), QString::number(48 + k));
        EXPECT_DOUBLE_EQ(mine->left(), 240 + 780 * (k / 3) + 180 * (k % 3));
        EXPECT_DOUBLE_EQ(theirs->left(), mine->left());
    }
    EXPECT_DOUBLE_EQ(b.c().imgPYaku[4]->top(), 7230);
    EXPECT_DOUBLE_EQ(b.c().imgCYaku[5]->top(), 1860);
    EXPECT_DOUBLE_EQ(b.c().lblPYaku[2]->left(), 2160);
    EXPECT_DOUBLE_EQ(b.c().lblCYaku[2]->top(), 1290);
    EXPECT_EQ(b.c().lblPYaku[2]->caption(), QStringLiteral("50"));

    b.p().table.NewGame(true);   // the game ends: slots stay visible without pictures
    for (size_t k = 0; k < b.c().imgPYaku.size(); ++k) {
        EXPECT_FALSE(b.c().imgPYaku[k]->hasPicture());
        EXPECT_FALSE(b.c().imgCYaku[k]->hasPicture());
        EXPECT_TRUE(b.c().imgPYaku[k]->visible());
    }
}

TEST(YakuBoard, HiddenAtStartUp) {
    TestProgram t;
    t.start();
    for (size_t k = 0; k < t.w().s.imgPYaku.size(); ++k)
        EXPECT_FALSE(t.w().s.imgPYaku[k]->visible() || t.w().s.imgCYaku[k]->visible());
    for (size_t g = 0; g < t.w().s.lblPYaku.size(); ++g)
        EXPECT_FALSE(t.w().s.lblPYaku[g]->visible() || t.w().s.lblCYaku[g]->visible());
}

TEST(YakuBoard, ACardOfTwoGroupsMarksBothSlots) {
    Booking b;
    b.capture(0, 24, 26);   // Hagi Ni Inoshishi taken with a Hagi No Kasu
    EXPECT_EQ(b.c().imgPYaku[3]->picture(), colour("21"));
    EXPECT_EQ(b.c().imgPYaku[6]->picture(), colour("31"));
    EXPECT_EQ(b.c().imgPYaku[3]->tag(), QStringLiteral("24"));
    EXPECT_EQ(b.c().imgPYaku[6]->tag(), QStringLiteral("24"));
    EXPECT_EQ(b.w().mintYakuMembers[0][1], 1);
    EXPECT_EQ(b.w().mintYakuMembers[0][2], 1);
    EXPECT_EQ(b.c().imgPYaku[4]->picture(), grey(b, 4));
    EXPECT_EQ(b.c().imgCYaku[3]->picture(), grey(b, 3));   // nothing on the other board
    EXPECT_TRUE(b.program->scoring.soundLog.empty());
}

TEST(YakuBoard, CompletingTwoGroupsAtOnceGivesOneCueForTheNewTotal) {
    struct Case { int side; const char* first; const char* second; };
    for (const Case c : {Case{0, "pyaku1.wav", "pyaku3.wav"}, Case{1, "cyaku1.wav", "cyaku3.wav"}}) {
        SCOPED_TRACE(c.side);
        Booking b;
        const int other = 1 - c.side;
        auto& marks = c.side == 0 ? b.c().lblPYaku : b.c().lblCYaku;
        auto& theirBoard = c.side == 0 ? b.c().imgCYaku : b.c().imgPYaku;
        b.take(c.side, {25, 13, 17});                 // group 1
        EXPECT_EQ(cueNames(b), std::vector<QString>{QString::fromLatin1(c.first)});
        b.take(c.side, {28, 32, 4, 0});
        EXPECT_EQ(b.program->scoring.soundLog.size(), 1u);
        b.take(c.side, {8});                          // Sakura Ni Maku: groups 6 and 8 at once
        EXPECT_EQ(cueNames(b), (std::vector<QString>{QString::fromLatin1(c.first), QString::fromLatin1(c.second)}));
        EXPECT_TRUE(b.program->scoring.soundLog.back().startsWith(b.p().programFolder() + QLatin1Char('/')));
        EXPECT_EQ(b.w().mintLastYakuCount[static_cast<size_t>(c.side)], 3);
        EXPECT_EQ(b.w().mintLastYakuCount[static_cast<size_t>(other)], 0);
        for (size_t g : {0u, 5u, 7u}) {
            EXPECT_TRUE(marks[g]->visible()) << g;
            for (size_t k = 3 * g; k < 3 * g + 3; ++k) EXPECT_EQ(theirBoard[k]->picture(), kBack) << k;
        }
        EXPECT_FALSE(marks[4]->visible());   // group 5 holds only card 32
        // The player's slots of those groups: enabled in colour when the player completed them,
        // disabled when the opponent did.
        for (size_t k : {0u, 15u, 17u, 21u, 23u}) EXPECT_EQ(b.c().imgPYaku[k]->enabled(), c.side == 0) << k;
        if (c.side == 0) {
            EXPECT_EQ(b.c().imgPYaku[17]->picture(), colour("63"));
        }
        // 50 for each complete group on top of the cards' points.
        const int cardPoints = 10 + 10 + 10 + 20 + 5 + 5 + 20 + 20;
        EXPECT_EQ(b.s().SideTotal(c.side), cardPoints + 3 * 50);
    }
}

TEST(YakuBoard, ADeadGroupShowsBacksOnBothBoardsAndStaysDead) {
    Booking b;
    b.take(1, {25});   // the opponent holds one member of group 1
    EXPECT_EQ(b.c().imgCYaku[0]->picture(), colour("11"));
    EXPECT_EQ(b.c().imgPYaku[0]->tag(), QStringLiteral("48"));   // its capture leaves the player's tags alone
    b.take(0, {13});
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(b.c().imgPYaku[k]->picture(), kBack);
        EXPECT_EQ(b.c().imgCYaku[k]->picture(), kBack);
        EXPECT_FALSE(b.c().imgPYaku[k]->enabled());
    }
    EXPECT_EQ(b.c().imgPYaku[1]->tag(), QStringLiteral("13"));
    b.take(1, {17});
    EXPECT_EQ(b.w().mintYakuMembers[1][0], 2);
    EXPECT_EQ(b.c().imgCYaku[2]->picture(), kBack);
    EXPECT_FALSE(b.c().lblPYaku[0]->visible() || b.c().lblCYaku[0]->visible());
    EXPECT_TRUE(b.program->scoring.soundLog.empty());
    // The next deal gives the slots back.
    b.p().table.DealCards();
    EXPECT_TRUE(b.c().imgPYaku[1]->enabled());
    EXPECT_EQ(b.c().imgPYaku[1]->picture(), grey(b, 1));
    EXPECT_EQ(b.w().mintYakuMembers[1][0], 0);
}

// A deal starts with no member of any group on either side and no "50" mark, whatever the last deal
// left, in every group there is (the counts are not tied to the eight cards of a hand).
TEST(YakuBoard, ANewDealClearsTheMembersAndMarksOfEveryGroup) {
    Booking b;
    for (auto& side : b.w().mintYakuMembers) side.fill(2);
    for (auto* marks : {&b.c().lblPYaku, &b.c().lblCYaku})
        for (Control* mark : *marks) mark->setVisible(true);
    b.p().table.DealCards();
    EXPECT_EQ(b.w().mintYakuMembers, decltype(b.w().mintYakuMembers){});
    for (const auto* marks : {&b.c().lblPYaku, &b.c().lblCYaku})
        for (const Control* mark : *marks) EXPECT_FALSE(mark->visible());
}

TEST(YakuBoard, FifthYakuGivesNoCue) {
    Booking b;
    for (const std::vector<int>& group : std::vector<std::vector<int>>{{25, 13, 17}, {24, 12, 16}, {21, 33, 37},
                                                                       {5, 1, 9}, {28, 32, 8}})
        b.take(0, group);
    EXPECT_EQ(cueNames(b), (std::vector<QString>{QStringLiteral("pyaku1.wav"), QStringLiteral("pyaku2.wav"),
                                                 QStringLiteral("pyaku3.wav"), QStringLiteral("pyaku4.wav")}));
    EXPECT_EQ(b.w().mintLastYakuCount[0], 5);
    // A new deal starts the count again.
    b.p().table.NewGame();
    EXPECT_EQ(b.w().mintLastYakuCount[0], 0);
    for (const Control* mark : b.c().lblPYaku) EXPECT_FALSE(mark->visible());
}

TEST(YakuBoard, CardsOfNoYakuLeaveTheBoardAlone) {
    Booking b;
    b.capture(0, 42, 43);   // the wild card and Yanagi No Tan
    b.capture(1, 44, 45);
    for (size_t k = 0; k < b.c().imgPYaku.size(); ++k) {
        EXPECT_EQ(b.c().imgPYaku[k]->picture(), grey(b, static_cast<int>(k)));
        EXPECT_EQ(b.c().imgCYaku[k]->picture(), grey(b, static_cast<int>(k)));
    }
    EXPECT_EQ(b.w().mintYakuMembers, decltype(b.w().mintYakuMembers){});
}

TEST(YakuBoard, OptionOffLeavesEverythingHiddenAndZero) {
    Booking b;
    b.info().gblnUseYaku = false;
    b.p().table.DealCards();
    for (int n = 0; n < kCardCount; ++n) b.w().mCards[static_cast<size_t>(n)] = makeCardRec(n);
    b.capture(0, 25, 13);
    b.capture(0, 17, 26);
    b.s().ShowYaku(24);   // even a stray call marks nothing
    for (size_t k = 0; k < b.c().imgPYaku.size(); ++k) {
        EXPECT_FALSE(b.c().imgPYaku[k]->visible() || b.c().imgCYaku[k]->visible());
        EXPECT_FALSE(b.c().imgPYaku[k]->hasPicture());
    }
    for (const Control* mark : b.c().lblPYaku) EXPECT_FALSE(mark->visible());
    EXPECT_EQ(b.w().mintYakuMembers, decltype(b.w().mintYakuMembers){});
    EXPECT_EQ(b.w().mintLastYakuCount[0], 0);
    EXPECT_TRUE(b.program->scoring.soundLog.empty());
    EXPECT_EQ(b.s().SideTotal(0), 30);   // the three ribbons' points, no yaku
}
