// Picture ids: the game's controls name their pictures by these texts; the picture store draws them.
#pragma once

#include "cards/CardData.h"

#include <QString>

namespace pw::pic {

// The pictures of the card-faces store: 0..47 the card faces by card number, then the grey pictures
// of the yaku member slots (slot k at greySlotFace(k), 48 + k).
inline QString card(int n) { return QStringLiteral("card:%1").arg(n); }
// The card-faces number of yaku slot k's grey picture: the slots follow the card faces.
inline constexpr int greySlotFace(int slot) { return kCardCount + slot; }
// The card back (the draw pile, the opponent's hand).
inline QString cardBack() { return QStringLiteral("cardback"); }
// Yaku member pictures (25 x 40): the grey list and the colour list, keyed "Yaku11".."Yaku83";
// the colour list also holds the small card back "Back".
inline QString yakuGrey(const QString& key) { return QStringLiteral("yaku:") + key; }
inline QString yakuColor(const QString& key) { return QStringLiteral("yakucolor:") + key; }
// Result banners: 0 "Winner", 1 "Loser", 2 "Tie-Tie".
inline QString winLose(int n) { return QStringLiteral("winlose:%1").arg(n); }
// Turn banners: 0 "Your Turn", 1 "My Turn".
inline QString turn(int n) { return QStringLiteral("turn:%1").arg(n); }

inline QString background() { return QStringLiteral("background"); }     // the table window, 800 x 600
inline QString tableMat() { return QStringLiteral("mat"); }              // under the table places
inline QString capturePanel() { return QStringLiteral("panel"); }        // ruled paper, 333 x 263
inline QString wildMarker() { return QStringLiteral("gagi"); }           // 15 x 24
inline QString yakuPopup() { return QStringLiteral("yakushow"); }        // the yaku pop-up's background
inline QString yakuPopupClose() { return QStringLiteral("yakushow-close"); }
inline QString magnifierPointer() { return QStringLiteral("pointer:magnifier"); }   // 32 x 32
inline QString windowIcon() { return QStringLiteral("icon"); }                 // 32 x 32

// The windows' own pictures.
inline QString splashArt() { return QStringLiteral("splash:art"); }            // splash and About, 220 x 220
inline QString titleLogo() { return QStringLiteral("splash:logo"); }           // "Petalwick", 300 x 60
inline QString setupPicture() { return QStringLiteral("setup:picture"); }      // the options dialog's button, 53 x 83
inline QString recordBanner() { return QStringLiteral("hofwinner:banner"); }   // "RIGHT ON", 147 x 33
inline QString hallOfFameBackground() { return QStringLiteral("hof:background"); }   // 497 x 405
inline QString hallOfFameSingleCaption() { return QStringLiteral("hof:single"); }     // SINGLE GAME, 251 x 41
inline QString hallOfFameTournamentCaption() { return QStringLiteral("hof:tournament"); }   // TOURNAMENT, 251 x 41
// The three card pictures the connection window animates (0..2), 25 x 40.
inline QString connectionCard(int n) { return QStringLiteral("connection:%1").arg(n); }

}  // namespace pw::pic
