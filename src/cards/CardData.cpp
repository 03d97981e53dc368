/*
 * Keeps the 48 card data texts in a fixed table and turns them into records: parseCardTag splits
 * one text on slashes, cardData parses the whole table once into a function-local static array and
 * hands out references into it, and makeCardRec copies one parsed entry into a deck record along
 * with the card's face picture id.
 */
#include "cards/CardData.h"

#include "platform/PictureIds.h"

#include <QStringList>

#include <array>

namespace pw {

namespace {
const std::array<QString, kCardCount> kCardTags = {
    QStringLiteral("Matsu Ni Tsuru/F1/20/82"),
    QStringLiteral("Matsu No Tan/F1/10/72"),
    QStringLiteral("Matsu No Kasu/F1/0"),
    QStringLiteral("Matsu No Kasu/F1/0"),
    QStringLiteral("Ume Ni Uguisu/F2/5/81"),
    QStringLiteral("Ume No Tan/F2/10/71"),
    QStringLiteral("Ume No Kasu/F2/0"),
    QStringLiteral("Ume No Kasu/F2/0"),
    QStringLiteral("Sakura Ni Maku/F3/20/63,83"),
    QStringLiteral("Sakura No Tan/F3/10/73"),
    QStringLiteral("Sakura No Kasu/F3/0"),
    QStringLiteral("Sakura No Kasu/F3/0"),
    QStringLiteral("Fuji Ni Kakko/F4/5/22"),
    QStringLiteral("Fuji No Tan/F4/10/12"),
    QStringLiteral("Fuji No Kasu/F4/0"),
    QStringLiteral("Fuji No Kasu/F4/0"),
    QStringLiteral("Shoubu Ni Yatsuhashi/F5/5/23"),
    QStringLiteral("Shoubu No Tan/F5/10/13"),
    QStringLiteral("Shoubu No Kasu/F5/0"),
    QStringLiteral("Shoubu No Kasu/F5/0"),
    QStringLiteral("Botan Ni Chou/F6/5/51"),
    QStringLiteral("Botan No Tan/F6/10/41"),
    QStringLiteral("Botan No Kasu/F6/0"),
    QStringLiteral("Botan No Kasu/F6/0"),
    QStringLiteral("Hagi Ni Inoshishi/F7/5/21,31"),
    QStringLiteral("Hagi No Tan/F7/10/11"),
    QStringLiteral("Hagi No Kasu/F7/0"),
    QStringLiteral("Hagi No Kasu/F7/0"),
    QStringLiteral("Susuki Ni Tsuki/F8/20/61"),
    QStringLiteral("Susuki Ni Kari/F8/5/33"),
    QStringLiteral("Susuki No Kasu/F8/0"),
    QStringLiteral("Susuki No Kasu/F8/0"),
    QStringLiteral("Kiku Ni Sakazuki/F9/5/52,62"),
    QStringLiteral("Kiku No Tan/F9/10/42"),
    QStringLiteral("Kiku No Kasu/F9/0"),
    QStringLiteral("Kiku No Kasu/F9/0"),
    QStringLiteral("Momiji Ni Shika/F10/5/32,53"),
    QStringLiteral("Momiji No Tan/F10/10/43"),
    QStringLiteral("Momiji No Kasu/F10/0"),
    QStringLiteral("Momiji No Kasu/F10/0"),
    QStringLiteral("Yanagi Ni Ono Toufuu/F11/5"),
    QStringLiteral("Yanagi Ni Tsubame/F11/5"),
    QStringLiteral("Yanagi No Tan/F11/10"),
    QStringLiteral("Yanagi No Kasu/F11/0/G"),
    QStringLiteral("Kiri Ni Hooh/F12/20"),
    QStringLiteral("Kiri No Kasu/F12/10"),
    QStringLiteral("Kiri No Kasu/F12/0"),
    QStringLiteral("Kiri No Kasu/F12/0"),
};
}  // namespace

// at() throws std::out_of_range for n outside 0..47 instead of reading past the table; cardData
// behaves the same way.
const QString& cardTag(int n) { return kCardTags.at(static_cast<size_t>(n)); }

CardData parseCardTag(const QString& tag) {
    // value() gives an empty string for a missing field, and toInt gives 0 when the points field
    // is missing or not a number. For example "Sakura Ni Maku/F3/20/63,83" gives month F3, 20
    // points and yaku "63,83", while "Matsu No Kasu/F1/0" leaves yaku empty; fields past the
    // fourth are ignored.
    const QStringList f = tag.split(QLatin1Char('/'));
    CardData d;
    d.name = f.value(0);
    d.month = f.value(1);
    d.points = f.value(2).toInt();
    if (f.size() > 3) d.yaku = f.at(3);
    return d;
}

const CardData& cardData(int n) {
    // The lambda runs once, on the first call, so every later call returns a reference into the
    // same array, which stays valid for the rest of the program.
    static const auto all = [] {
        std::array<CardData, kCardCount> a;
        for (int i = 0; i < kCardCount; ++i) a[static_cast<size_t>(i)] = parseCardTag(kCardTags[static_cast<size_t>(i)]);
        return a;
    }();
    return all.at(static_cast<size_t>(n));
}

CardRec makeCardRec(int n) {
    const CardData& d = cardData(n);
    CardRec r;
    // CardNo is the card number n itself, not a position in the shuffled deck.
    r.CardNo = n;
    r.Name = d.name;
    r.Picture = pic::card(n);
    r.Month = d.month;
    r.Points = d.points;
    r.Yaku = d.yaku;
    return r;
}

}  // namespace pw
