// The table window's pictures, each painted at its natural size in pixels.
#pragma once

#include <QPainter>

namespace pw::art {

void paintTableBackground(QPainter& p);  // 800 x 600
void paintTableMat(QPainter& p);         // 432 x 209
void paintCapturePanel(QPainter& p);     // 333 x 263
void paintWildMarker(QPainter& p);       // 15 x 24
void paintYakuPopup(QPainter& p);        // 169 x 108
void paintYakuPopupClose(QPainter& p);   // 15 x 14
void paintMagnifier(QPainter& p);        // 32 x 32

}  // namespace pw::art
