/*
 * Paints the secondary windows' pictures, each at the fixed size its header gives, using the
 * shared wood, speckle, gradient, text and card helpers. Two private helpers carry the repeated
 * work: placeCard sets up a transform that lands a card centred on a point, optionally over a soft
 * shadow, and petal draws one rotated petal. Every painter brackets its work in save and restore,
 * so the caller's pen, brush, transform and clipping come back unchanged.
 */
#include "art/WindowArt.h"

#include "art/ArtKit.h"
#include "art/CardArt.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace pw::art {

namespace {

// A card face (or the back, for n < 0) placed with its centre at c, scaled and turned.
void placeCard(QPainter& p, int n, QPointF c, qreal scale, qreal angle, bool marks = true, bool shadow = true) {
    p.save();
    // The steps apply to points in reverse order: the last translate by half the card size acts
    // first, so the card's centre, not its corner, ends up at c, and rotation and scale pivot
    // about that centre.
    p.translate(c);
    p.rotate(angle);
    p.scale(scale, scale);
    p.translate(-kCardW / 2, -kCardH / 2);
    if (shadow) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        // The shadow is drawn first and offset by 1.6 card units, so after scaling it shows below
        // and to the right of the card.
        p.drawRoundedRect(QRectF(1.6, 1.6, kCardW, kCardH), 3.5, 3.5);
    }
    if (n < 0)
        paintCardBack(p);
    else
        paintCardFace(p, n, marks);
    p.restore();
}

void petal(QPainter& p, QPointF c, qreal s, qreal angle) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    QPainterPath path;
    // Two mirrored cubic curves run from the tip at (0, -s) to (0, s) and back, giving a shape 2s
    // long whose gradient runs from tip to tip.
    path.moveTo(0, -s);
    path.cubicTo(s * 0.9, -s * 0.6, s * 0.7, s * 0.7, 0, s);
    path.cubicTo(-s * 0.7, s * 0.7, -s * 0.9, -s * 0.6, 0, -s);
    const QLinearGradient g = ramp(QLineF(0, -s, 0, s), {{0, QColor(255, 226, 234)}, {1, QColor(236, 130, 160)}});
    p.setPen(QPen(QColor(190, 70, 100), 0.6));
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

}  // namespace

void paintSplashArt(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, 220, 220);
    // Indigo night with the red sun rising behind a fan of the brights.
    const QLinearGradient sky = ramp(QLineF(0, 0, 0, 220), {{0, QColor(26, 30, 70)}, {1, QColor(60, 20, 40)}});
    QPainterPath frame;
    frame.addRoundedRect(all.adjusted(1, 1, -1, -1), 10, 10);
    p.setPen(QPen(QColor(214, 170, 80), 2));
    p.setBrush(sky);
    p.drawPath(frame);
    // Clipping to the rounded frame keeps the stars, sun, hills and cards inside its corners; the
    // final restore removes the clip.
    p.setClipPath(frame);
    speckle(p, QRectF(0, 0, 220, 110), QColor(255, 255, 230, 160), 60, 77, 0.9);
    QRadialGradient sun(QPointF(110, 104), 84);
    sun.setColorAt(0, QColor(240, 80, 50));
    sun.setColorAt(0.85, QColor(200, 34, 30));
    // The last 15 percent of the radius fades to transparent, so the sun's rim blends into the
    // sky.
    sun.setColorAt(1, QColor(200, 34, 30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(110, 104), 84, 84);
    // Hills.
    QPainterPath hills;
    hills.moveTo(0, 220);
    hills.lineTo(0, 168);
    hills.quadTo(60, 140, 120, 170);
    hills.quadTo(170, 150, 220, 160);
    hills.lineTo(220, 220);
    hills.closeSubpath();
    p.setBrush(QColor(16, 14, 22));
    p.drawPath(hills);
    // The five brights in a fan.
    const int brights[] = {40, 0, 8, 28, 44};
    for (int i = 0; i < 5; ++i) {
        // The angles are -30, -15, 0, 15 and 30 degrees; each card sits 100 pixels from (110, 218)
        // and is turned by its own angle, so the fan radiates from that point. At 0 degrees the
        // centre is (110, 118); at 30 it is about (160, 131).
        const qreal a = -30 + 15 * i;
        const qreal rad = qDegreesToRadians(a);
        placeCard(p, brights[i], QPointF(110 + 100 * std::sin(rad), 218 - 100 * std::cos(rad)), 1.05, a, false);
    }
    // Drifting petals.
    petal(p, {24, 30}, 5, 20);
    petal(p, {196, 48}, 4, -30);
    petal(p, {180, 200}, 5, 60);
    petal(p, {36, 196}, 4, -10);
    petal(p, {200, 130}, 3.5, 45);
    p.restore();
}

void paintTitleLogo(QPainter& p) {
    const QRectF all(0, 0, 300, 60);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QLinearGradient g =
        ramp(QLineF(0, 8, 0, 52), {{0, QColor(255, 120, 110)}, {0.5, QColor(206, 30, 40)}, {1, QColor(120, 10, 20)}});
    outlinedText(p, all.adjusted(10, 0, 0, 0), QStringLiteral("Petalwick"), font(Face::Script, 52, true, false), g,
                 QColor(255, 240, 210), 1.6, QColor(0, 0, 0, 90), QPointF(2, 2));
    petal(p, {18, 16}, 7, -25);
    petal(p, {282, 44}, 6, 35);
    petal(p, {270, 14}, 4, 70);
    p.restore();
}

void paintSetupPicture(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Two cards, one turned over, on a wooden tray.
    wood(p, QRectF(0, 0, 53, 83), QColor(150, 100, 56), 41, true);
    p.setPen(QPen(QColor(70, 40, 20), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 52, 82));
    placeCard(p, -1, {21, 37}, 0.66, -10, false);
    // The face card is painted second, so it lies over the back.
    placeCard(p, 44, {31, 46}, 0.66, 8, false);
    p.restore();
}

void paintHallOfFameBackground(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, 497, 405);
    // Dark lacquered wood.
    wood(p, all, QColor(70, 32, 20), 51);
    QRadialGradient v(all.center(), 320);
    v.setColorAt(0.5, QColor(0, 0, 0, 0));
    v.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(all, v);
    // Title with laurel stars.
    const QFont title = font(Face::Script, 40, true);
    const QLinearGradient gold = ramp(QLineF(0, 14, 0, 60), {{0, QColor(255, 240, 170)}, {1, QColor(200, 130, 30)}});
    outlinedText(p, QRectF(0, 6, 497, 60), QStringLiteral("Hall of Fame"), title, gold, QColor(50, 20, 0), 1.4,
                 QColor(0, 0, 0, 140), QPointF(2, 2));
    // The stars sit 158.5 pixels either side of x = 248.5, the middle of the 497-pixel width.
    for (qreal x : {90.0, 407.0}) {
        p.setPen(QPen(QColor(120, 70, 10), 0.8));
        p.setBrush(QColor(250, 210, 90));
        p.drawPath(star(QPointF(x, 38), 11, 4.6));
    }
    // The parchment sheet the list is written on.
    const QRectF sheet(14, 72, 469, 236);
    QPainterPath sp;
    sp.addRoundedRect(sheet, 6, 6);
    const QLinearGradient paper =
        ramp(QLineF(0, sheet.top(), 0, sheet.bottom()), {{0, QColor(252, 246, 226)}, {1, QColor(236, 222, 186)}});
    p.setPen(QPen(QColor(200, 150, 60), 2));
    p.setBrush(paper);
    p.drawPath(sp);
    // This nested save limits the sheet clip to the speckle and ruling; its restore lifts the clip
    // before the brass corners, whose circles are centred on the sheet's corners and so half
    // overhang it.
    p.save();
    p.setClipPath(sp);
    speckle(p, sheet, QColor(150, 120, 70, 60), 700, 52, 0.8);
    // Light ruling under the ten rows and a rule under the headings.
    p.setPen(QPen(QColor(150, 110, 60, 90), 1));
    for (int i = 0; i <= 10; ++i) {
        // Lines are 18 pixels apart (270 / 15): i = 0 gives y = 115.5 and i = 10 gives 295.5,
        // eleven lines around ten rows, with the heading rule just above at y = 114.
        const qreal y = (1770 + 270 * i) / 15.0 - 2.5;
        p.drawLine(QPointF(sheet.left() + 6, y), QPointF(sheet.right() - 6, y));
    }
    p.setPen(QPen(QColor(130, 60, 30, 180), 1.4));
    p.drawLine(QPointF(sheet.left() + 6, 1710 / 15.0), QPointF(sheet.right() - 6, 1710 / 15.0));
    p.restore();
    // Brass corners.
    for (const QPointF& c : {sheet.topLeft(), sheet.topRight(), sheet.bottomLeft(), sheet.bottomRight()}) {
        p.setPen(QPen(QColor(90, 60, 10), 0.8));
        p.setBrush(QColor(226, 184, 80));
        p.drawEllipse(c, 4, 4);
    }
    p.restore();
}

void paintConnectionCard(QPainter& p, int n) {
    static const int cards[] = {0, 8, 28};
    p.save();
    p.scale(0.5, 0.5);
    // qBound clamps n, so -1 shows card 0 and 5 shows card 28.
    paintCardFace(p, cards[qBound(0, n, 2)], false);
    p.restore();
}

void paintWindowIcon(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Shadows are off at this small size; the face, drawn second, overlaps the back.
    placeCard(p, -1, {12, 17}, 0.34, -14, false, false);
    placeCard(p, 0, {20, 16}, 0.36, 10, false, false);
    p.restore();
}

}  // namespace pw::art
