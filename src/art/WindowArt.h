// The secondary windows' pictures, each painted at its natural size in pixels.
#pragma once

#include <QPainter>

namespace pw::art {

void paintSplashArt(QPainter& p);              // 220 x 220
void paintTitleLogo(QPainter& p);              // "Petalwick", 300 x 60
void paintSetupPicture(QPainter& p);           // 53 x 83
void paintHallOfFameBackground(QPainter& p);   // 497 x 405
void paintConnectionCard(QPainter& p, int n);  // 0..2, 25 x 40
void paintWindowIcon(QPainter& p);             // 32 x 32

}  // namespace pw::art
