// Word banners: the results, the turn, the record holder's "RIGHT ON" and the hall of fame's captions.
#pragma once

#include <QPainter>

namespace pw::art {

void paintResultBanner(QPainter& p, int which);             // 0 "Winner", 1 "Loser", 2 "Tie-Tie"; 431 x 83
void paintTurnBanner(QPainter& p, int which);               // 0 "Your Turn", 1 "My Turn"; 120 x 34
void paintRecordBanner(QPainter& p);                        // "RIGHT ON"; 147 x 33
void paintHallOfFameCaption(QPainter& p, bool tournament);  // SINGLE GAME / TOURNAMENT; 251 x 41

}  // namespace pw::art
