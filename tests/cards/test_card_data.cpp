/*
 * Checks the static table of the 48 cards that cardData and makeCardRec read from. The test walks
 * card numbers 0 to 47: each card belongs to month "F" plus n/4+1, so card 43 gives 43/4 = 10 and
 * month F11. The point counts add up as 4×20 + 11×10 + 10×5 + 23×0 = 240 over 48 cards. Only card
 * 43 carries the wild yaku "G". cardTag joins name, month, points and yaku with slashes.
 */
#include "cards/CardData.h"

#include <gtest/gtest.h>

#include <set>

using namespace pw;

TEST(CardData, DeckTotalsMatchTheGame) {
    int byPoints[21] = {};
    int total = 0, wild = 0;
    for (int n = 0; n < kCardCount; ++n) {
        const CardData& d = cardData(n);
        // The assert runs before byPoints is indexed, so a bad value stops the test instead of
        // writing outside the 21-slot array.
        ASSERT_TRUE(d.points == 0 || d.points == 5 || d.points == 10 || d.points == 20) << n;
        ++byPoints[d.points];
        total += d.points;
        if (d.yaku == QLatin1String("G")) ++wild;
        EXPECT_EQ(d.month, QStringLiteral("F%1").arg(n / 4 + 1)) << n;
    }
    EXPECT_EQ(byPoints[20], 4);
    EXPECT_EQ(byPoints[10], 11);
    EXPECT_EQ(byPoints[5], 10);
    EXPECT_EQ(byPoints[0], 23);
    EXPECT_EQ(total, 240);
    EXPECT_EQ(wild, 1);
    EXPECT_EQ(cardData(43).yaku, QStringLiteral("G"));
}

TEST(CardData, RecordsCarryEveryField) {
    struct Case { int n; const char* name; const char* month; int points; const char* yaku; };
    const Case cases[] = {
        {0, "Matsu Ni Tsuru", "F1", 20, "82"},
        {8, "Sakura Ni Maku", "F3", 20, "63,83"},
        {24, "Hagi Ni Inoshishi", "F7", 5, "21,31"},
        {2, "Matsu No Kasu", "F1", 0, ""},     // three fields: no yaku
        {43, "Yanagi No Kasu", "F11", 0, "G"},
        {44, "Kiri Ni Hooh", "F12", 20, ""},
        {45, "Kiri No Kasu", "F12", 10, ""},
    };
    for (const Case& c : cases) {
        const CardRec r = makeCardRec(c.n);
        EXPECT_EQ(r.CardNo, c.n);
        EXPECT_EQ(r.Name, QString::fromLatin1(c.name)) << c.n;
        EXPECT_EQ(r.Month, QString::fromLatin1(c.month)) << c.n;
        EXPECT_EQ(r.Points, c.points) << c.n;
        EXPECT_EQ(r.Yaku, QString::fromLatin1(c.yaku)) << c.n;
    }
    EXPECT_EQ(cardTag(36), QStringLiteral("Momiji Ni Shika/F10/5/32,53"));
}

TEST(CardData, EqualDataStillDistinctCardsAndPictures) {
    const CardRec a = makeCardRec(2), b = makeCardRec(3);
    // Cards 2 and 3 have the same name, month, points and yaku, so their tags are equal; CardNo
    // and Picture still tell them apart.
    EXPECT_EQ(cardTag(2), cardTag(3));
    EXPECT_NE(a.CardNo, b.CardNo);
    EXPECT_NE(a.Picture, b.Picture);
    std::set<QString> pictures;
    for (int n = 0; n < kCardCount; ++n) pictures.insert(makeCardRec(n).Picture);
    // Each of the 48 cards has its own picture, so a picture can identify a card.
    EXPECT_EQ(pictures.size(), 48u);
}
