// The 48 cards of the game as data: each card's data text, and the card record built from it.
#pragma once

#include <QString>

namespace pw {

inline constexpr int kCardCount = 48;

// The card data text of card n (0..47), exactly as stored with its face picture:
// name / month code / points [/ yaku codes or "G" for the wild card].
const QString& cardTag(int n);

// One card's data, split out of its card data text.
struct CardData {
    QString name;
    QString month;   // "F1" .. "F12"
    int points = 0;
    QString yaku;    // comma-separated yaku codes, "G" on the wild card, else empty
};
CardData parseCardTag(const QString& tag);
// Card n's data (cached).
const CardData& cardData(int n);

// A card of the shuffled deck.
struct CardRec {
    int CardNo = 0;
    QString Name;
    QString Picture;   // picture id of the card's face
    QString Month;
    int Points = 0;
    QString Yaku;
};

// The card record of card number n.
CardRec makeCardRec(int n);

}  // namespace pw
