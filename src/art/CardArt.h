// The card pictures: the 48 faces and the back, painted in card coordinates (50 x 80).
#pragma once

#include <QPainter>

namespace pw::art {

inline constexpr qreal kCardW = 50;
inline constexpr qreal kCardH = 80;

// Card n (0..47): its month's plant and its class emblem. With marks, the small month number in the
// top corner and the points chip in the bottom corner are drawn too (left off on the small pictures).
void paintCardFace(QPainter& p, int n, bool marks = true);
// The back of every card.
void paintCardBack(QPainter& p);

}  // namespace pw::art
