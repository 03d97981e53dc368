/*
 * Paints word banners onto a caller's QPainter, each in its own fixed rectangle with its top-left
 * corner at the origin, so the caller must set any scaling or placement first. The result banner
 * and the hall-of-fame caption both go through bannerWord, which stacks three widening glow passes
 * under a gradient-filled, outlined and shadowed word coloured by a Scheme. The turn and record
 * banners draw their own plaque or ribbon before the outlined text. Painter changes are wrapped in
 * save/restore, so the caller's pen, brush and hints survive.
 */
#include "art/BannerArt.h"

#include "art/ArtKit.h"

#include <QLinearGradient>

namespace pw::art {

namespace {

// The four colours of one banner word: the gradient's top and bottom, the letter outline, and the
// halo drawn behind it.
struct Scheme {
    QColor top, bottom, outline, glow;
};

QBrush metal(const QRectF& r, const Scheme& s) {
    const QLinearGradient g =
        ramp(QLineF(r.topLeft(), r.bottomLeft()), {{0, s.top}, {0.55, mix(s.top, s.bottom, 0.7)}, {1, s.bottom}});
    return g;
}

// A word written large across a transparent strip, with a soft glow behind so it reads on any ground.
void bannerWord(QPainter& p, const QRectF& r, const QString& word, const QFont& f, const Scheme& s, qreal outline) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The glow passes run widest first: i = 3, 2, 1 gives widths outline+6, +4 and +2 and alphas
    // 0.16, 0.32 and 0.48. Each narrower and denser ring lands on top of the fainter one. With
    // outline 2.2 the widths are 8.2, 6.2 and 4.2.
    for (int i = 3; i >= 1; --i) {
        QColor g = s.glow;
        g.setAlphaF(float(0.16 * (4 - i)));
        outlinedText(p, r, word, f, g, g, outline + i * 2.0);
    }
    // The gradient spans r with 15% cut from top and bottom, so its full range covers the middle
    // 70% where the letters sit. The drop shadow is offset by the outline width.
    outlinedText(p, r, word, f, metal(r.adjusted(0, r.height() * 0.15, 0, -r.height() * 0.15), s), s.outline, outline,
                 QColor(0, 0, 0, 120), QPointF(outline, outline));
    p.restore();
}

}  // namespace

// which is clamped to 0..2, so below 0 shows Winner and above 2 shows Tie-Tie. The one index k
// picks both the word and its colour scheme.
void paintResultBanner(QPainter& p, int which) {
    const QRectF r(0, 0, 431, 83);
    static const Scheme schemes[] = {
        {QColor(255, 244, 160), QColor(214, 140, 20), QColor(90, 40, 0), QColor(255, 230, 120)},  // gold
        {QColor(200, 214, 240), QColor(70, 84, 130), QColor(20, 24, 50), QColor(140, 160, 210)},  // slate
        {QColor(255, 210, 200), QColor(200, 60, 50), QColor(70, 10, 10), QColor(255, 170, 150)},  // vermilion
    };
    static const char* const words[] = {"Winner", "Loser", "Tie-Tie"};
    const int k = qBound(0, which, 2);
    // A lacquered ribbon strip behind the word.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The strip runs from x 20 to 411 and y 18 to 65, with a V notch cut 13 units into each end at
    // the vertical midpoint 41.5.
    QPainterPath strip;
    strip.moveTo(20, 18);
    strip.lineTo(411, 18);
    strip.lineTo(398, 41.5);
    strip.lineTo(411, 65);
    strip.lineTo(20, 65);
    strip.lineTo(33, 41.5);
    strip.closeSubpath();
    const QLinearGradient sg = ramp(QLineF(0, 18, 0, 65), {{0, QColor(40, 16, 12, 200)}, {1, QColor(10, 4, 4, 200)}});
    p.setPen(QPen(QColor(220, 180, 90, 220), 1.5));
    p.setBrush(sg);
    p.drawPath(strip);
    p.restore();
    // The word is drawn after restore, so the strip's pen and brush do not carry over; bannerWord
    // sets its own antialiasing inside its own save.
    bannerWord(p, r, QString::fromLatin1(words[k]), font(Face::Display, 64, true, true), schemes[k], 2.2);
}

// Only which == 0 gives the blue "Your Turn" plaque; every other value gives the red "My Turn".
void paintTurnBanner(QPainter& p, int which) {
    const QRectF r(0, 0, 120, 34);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A plaque: blue for the player, red for the opponent.
    const QColor base = which == 0 ? QColor(30, 70, 170) : QColor(170, 30, 30);
    // Lighter at the top and darker at the bottom around the base colour, giving the plaque a lit
    // bevel.
    const QLinearGradient g = ramp(QLineF(0, 0, 0, 34), {{0, base.lighter(150)}, {0.5, base}, {1, base.darker(150)}});
    QPainterPath plaque;
    // Inset by 1 so the 1.6-wide pen stays inside the 120 x 34 area; a fainter rule follows at a
    // 3.5 inset with a smaller radius.
    plaque.addRoundedRect(r.adjusted(1, 1, -1, -1), 8, 8);
    p.setPen(QPen(QColor(240, 204, 100), 1.6));
    p.setBrush(g);
    p.drawPath(plaque);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(3.5, 3.5, -3.5, -3.5), 6, 6);
    outlinedText(p, r, which == 0 ? QStringLiteral("Your Turn") : QStringLiteral("My Turn"),
                 font(Face::Serif, 17, true), QColor(255, 248, 230), QColor(0, 0, 0, 150), 1.0);
    p.restore();
}

// The ribbon fills y 3 to 30 and is notched 7 units in at each end at y 16.5. Its horizontal
// gradient is darker at both ends than in the middle.
void paintRecordBanner(QPainter& p) {
    const QRectF r(0, 0, 147, 33);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QLinearGradient g =
        ramp(QLineF(0, 0, 147, 0), {{0, QColor(150, 20, 20)}, {0.5, QColor(210, 40, 30)}, {1, QColor(150, 20, 20)}});
    QPainterPath ribbonPath;
    ribbonPath.moveTo(0, 3);
    ribbonPath.lineTo(147, 3);
    ribbonPath.lineTo(140, 16.5);
    ribbonPath.lineTo(147, 30);
    ribbonPath.lineTo(0, 30);
    ribbonPath.lineTo(7, 16.5);
    ribbonPath.closeSubpath();
    p.setPen(QPen(QColor(250, 210, 90), 1.2));
    p.setBrush(g);
    p.drawPath(ribbonPath);
    // The stars sit at x 16 and 131, just inside the notch tips at 7 and 140, on the ribbon's
    // centre line.
    for (qreal x : {16.0, 131.0}) {
        const QPainterPath s = star(QPointF(x, 16.5), 5, 2.2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 220, 90));
        p.drawPath(s);
    }
    outlinedText(p, r, QStringLiteral("RIGHT ON"), font(Face::Display, 19, true, true), QColor(255, 232, 120),
                 QColor(80, 10, 0), 1.2, QColor(0, 0, 0, 110), QPointF(1, 1));
    p.restore();
}

// No save/restore is needed here, because bannerWord restores the painter itself. The caption has
// no strip behind it, only its own gold scheme.
void paintHallOfFameCaption(QPainter& p, bool tournament) {
    const QRectF r(0, 0, 251, 41);
    const Scheme gold{QColor(255, 244, 170), QColor(200, 130, 20), QColor(70, 30, 0), QColor(255, 220, 120)};
    bannerWord(p, r, tournament ? QStringLiteral("TOURNAMENT") : QStringLiteral("SINGLE GAME"),
               font(Face::Display, 28, true), gold, 1.4);
}

}  // namespace pw::art
