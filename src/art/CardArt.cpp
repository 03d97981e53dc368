/*
 * Paints the card faces and the card back in a space 50 units wide and 80 tall on a caller's
 * QPainter. paintCardFace draws the dark body and the cream face and clips to the face, speckles
 * it, then dispatches on n / 4 to one painter per group of four cards. That painter chooses the
 * card's picture from n itself, and the corner marks go on last. The small path builders (curve,
 * ellipse, placed, sweep) make shapes, and the ArtKit helpers stroke and fill them. Both entry
 * points wrap everything in save/restore, so the face clip set by cardBlank ends when they return.
 */
#include "art/CardArt.h"

#include "art/ArtKit.h"
#include "cards/CardData.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace pw::art {

namespace {

// The traditional colours of the cards.
const QColor kCream(247, 240, 221);
const QColor kInk(28, 24, 22);
const QColor kVermilion(204, 40, 30);
const QColor kDeepRed(150, 26, 22);
const QColor kBlueRibbon(36, 62, 156);
const QColor kGold(222, 168, 36);
const QColor kPine(33, 92, 44);
const QColor kLeaf(46, 122, 52);
const QColor kBark(74, 48, 32);
const QColor kPurple(112, 66, 170);
const QColor kOutline(60, 44, 36);

// The face is inset 2 units on every side of the body, leaving a dark rim; it measures 46 x 76 and
// is the clip for all pictures.
const QRectF kFace(2, 2, 46, 76);

// Picks the slip drawn by ribbon. Blue uses the blue colour, while Poetry and Red both use
// vermilion; only Poetry adds brush writing.
enum class Tan { Poetry, Blue, Red };

// Expects at least one point. Two points give a straight line. With more, each inner point is a
// quadratic control, and each piece ends at the midpoint to the next point, except the last, which
// ends on the final point. For example, with points a, b, c and d the path is a → (b) → mid(b,c) →
// (c) → d. The line is smooth because each midpoint lies on the line between its two controls.
QPainterPath curve(std::initializer_list<QPointF> pts) {
    // A smooth line through the points (quadratic pieces between midpoints).
    const std::vector<QPointF> v(pts);
    QPainterPath path(v.front());
    if (v.size() == 2) {
        path.lineTo(v[1]);
        return path;
    }
    for (size_t i = 1; i + 1 < v.size(); ++i) {
        const QPointF mid = (v[i] + v[i + 1]) / 2.0;
        path.quadTo(v[i], i + 2 == v.size() ? v[i + 1] : mid);
    }
    return path;
}

// An ellipse of the given radii round the origin (or round a centre).
QPainterPath ellipse(qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), rx, ry);
    return path;
}
QPainterPath ellipse(QPointF c, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}
// Moves the origin to a point and turns by the angle (degrees).
QTransform placed(QPointF at, qreal angle) {
    QTransform t;
    t.translate(at.x(), at.y());
    t.rotate(angle);
    return t;
}

// A shape of two quadratic curves: from a through control c1 to b, then through control c2 to e.
struct Quad {
    QPointF control, end;
};
// Leaves the path open; filling closes it from the last end back to a, so two curves enclose a
// wing or leaf shape.
QPainterPath sweep(QPointF a, Quad out, Quad back) {
    QPainterPath path(a);
    path.quadTo(out.control, out.end);
    path.quadTo(back.control, back.end);
    return path;
}

// A hanging poem slip: the ribbon of the 10-point cards.
void ribbon(QPainter& p, QPointF top, qreal angle, Tan kind) {
    p.save();
    p.translate(top);
    p.rotate(angle);
    const QRectF r(-4.6, 0, 9.2, 34);
    const QColor c = kind == Tan::Blue ? kBlueRibbon : kVermilion;
    const QLinearGradient g =
        ramp(QLineF(r.topLeft(), r.topRight()), {{0, c.lighter(125)}, {0.5, c}, {1, c.darker(125)}});
    QPainterPath slip;
    slip.moveTo(r.topLeft());
    slip.lineTo(r.topRight());
    slip.lineTo(r.bottomRight());
    slip.lineTo(0, r.bottom() - 2.2);
    slip.lineTo(r.bottomLeft());
    slip.closeSubpath();
    fillPath(p, slip, g, c.darker(180), 0.7);
    // Gilded edges.
    p.setPen(QPen(QColor(246, 210, 110, 200), 0.5));
    p.drawLine(QPointF(-3.4, 1.2), QPointF(-3.4, r.bottom() - 2.0));
    p.drawLine(QPointF(3.4, 1.2), QPointF(3.4, r.bottom() - 2.0));
    // The cord.
    disc(p, QPointF(0, 0.2), 1.3, QColor(240, 214, 120), c.darker(200), 0.4);
    if (kind == Tan::Poetry) {
        // Brush writing down the slip.
        const QColor inkc(20, 14, 12);
        strokePath(p, curve({{-1.8, 5}, {1.8, 4.6}}), inkc, 0.9);
        strokePath(p, curve({{0, 3.5}, {-0.4, 8}, {1.6, 9.4}}), inkc, 0.9);
        strokePath(p, curve({{-1.6, 12.5}, {1.5, 12}, {0.2, 14.5}, {-1.2, 16.6}}), inkc, 0.9);
        strokePath(p, curve({{0.8, 15}, {1.9, 17.4}}), inkc, 0.8);
        strokePath(p, curve({{-1.7, 20.5}, {1.9, 20}}), inkc, 0.9);
        strokePath(p, curve({{0.2, 19}, {0, 23.8}, {-1.6, 25.5}}), inkc, 0.9);
        strokePath(p, curve({{-1.2, 27.6}, {1.4, 27.8}, {0.2, 30.2}}), inkc, 0.8);
    }
    p.restore();
}

// A layered band of red mist with golden edges, as on the spring cards.
void mist(QPainter& p, qreal y, qreal h, const QColor& c = kVermilion) {
    QPainterPath path;
    path.moveTo(0, y + h);
    path.lineTo(0, y + 2);
    const int bumps = 5;
    for (int i = 0; i < bumps; ++i) {
        const qreal x0 = 50.0 * i / bumps, x1 = 50.0 * (i + 1) / bumps;
        path.quadTo((x0 + x1) / 2, y - 2.5 + (i % 2) * 1.5, x1, y + 1.5);
    }
    path.lineTo(50, y + h);
    path.closeSubpath();
    fillPath(p, path, c, QColor(238, 190, 80), 0.6);
}

// ----- 1 pine ---------------------------------------------------------------------------------------

void pineCluster(QPainter& p, QPointF c, qreal r) {
    QPainterPath dome;
    dome.moveTo(c.x() - r, c.y());
    dome.cubicTo(c.x() - r, c.y() - r * 0.9, c.x() + r, c.y() - r * 0.9, c.x() + r, c.y());
    dome.quadTo(c.x(), c.y() + r * 0.22, c.x() - r, c.y());
    const QLinearGradient g = ramp(QLineF(c.x(), c.y() - r, c.x(), c.y()), {{0, kLeaf}, {1, kPine.darker(130)}});
    fillPath(p, dome, g, kPine.darker(200), 0.5);
    p.setPen(QPen(QColor(150, 200, 120, 190), 0.45));
    for (int i = 1; i < 8; ++i) {
        // The angles run 202.5 to 337.5 degrees in 22.5-degree steps. Their sines are negative,
        // and y points down, so every needle goes into the upper half of the dome.
        const qreal a = qDegreesToRadians(180.0 + 180.0 * i / 8);
        p.drawLine(QPointF(c.x(), c.y() - r * 0.05),
                   QPointF(c.x() + r * 0.86 * std::cos(a), c.y() + r * 0.62 * std::sin(a)));
    }
}

// full draws all four needle clusters. Otherwise only the two lower ones are drawn, leaving the
// top clear for the sun and the crane.
void pineTree(QPainter& p, bool full) {
    const QPainterPath trunk = curve({{8, 80}, {12, 62}, {22, 52}, {18, 38}, {30, 28}});
    strokePath(p, trunk, kBark.darker(140), 4.6);
    strokePath(p, trunk, kBark, 3.2);
    strokePath(p, curve({{17, 56}, {30, 56}, {40, 50}}), kBark, 2.0);
    if (full) {
        pineCluster(p, {30, 28}, 12);
        pineCluster(p, {13, 41}, 9);
        pineCluster(p, {38, 52}, 10);
        pineCluster(p, {14, 66}, 8);
    } else {
        pineCluster(p, {38, 52}, 10);
        pineCluster(p, {13, 66}, 9);
    }
}

void crane(QPainter& p) {
    const QColor white(252, 252, 248), line(70, 70, 70);
    // Legs.
    strokePath(p, curve({{23, 58}, {21, 67}, {19, 75}}), kInk, 1.0);
    strokePath(p, curve({{27, 58}, {28, 67}, {30, 75}}), kInk, 1.0);
    // Body and wing.
    const QPainterPath body = ellipse(11, 6.5);
    const QTransform t = placed({24, 52}, -22);
    fillPath(p, t.map(body), white, line, 0.6);
    // Black tail feathers.
    QPainterPath tail;
    tail.moveTo(15, 51);
    tail.quadTo(8, 56, 6, 63);
    tail.quadTo(12, 60, 17, 58);
    tail.closeSubpath();
    fillPath(p, tail, kInk);
    // Wing lines.
    strokePath(p, curve({{18, 52}, {25, 48}, {31, 46}}), QColor(150, 150, 150), 0.5);
    // Neck with its black front.
    const QPainterPath neck = curve({{30, 48}, {35, 41}, {33, 31}});
    strokePath(p, neck, line, 3.6);
    strokePath(p, neck, white, 2.6);
    strokePath(p, curve({{34, 41}, {34.5, 36}, {34, 32}}), kInk, 1.1);
    // Head, red crown, beak.
    disc(p, {33.2, 29.2}, 2.7, white, line, 0.5);
    disc(p, {32.9, 27.6}, 1.3, QColor(230, 30, 30));
    strokePath(p, curve({{35.4, 29.6}, {41.5, 31.5}}), kInk, 1.0);
    disc(p, {33.9, 28.9}, 0.45, kInk);
}

// n 0 gets the red sun, the sparse tree and the crane. Every other card of the group gets mist and
// the full tree, and n 1 also gets a poem slip. The slip is drawn last so it hangs over the
// branches.
void paintPine(QPainter& p, int n) {
    if (n == 0) {
        QRadialGradient g(QPointF(30, 24), 14);
        g.setColorAt(0, QColor(236, 64, 44));
        g.setColorAt(1, QColor(196, 30, 24));
        disc(p, {30, 24}, 14, g);
        pineTree(p, false);
        crane(p);
        return;
    }
    mist(p, 72, 8);
    pineTree(p, true);
    if (n == 1) ribbon(p, {27, 8}, -18, Tan::Poetry);
}

// ----- 2 plum ---------------------------------------------------------------------------------------

void plumBlossom(QPainter& p, QPointF c, qreal r, const QColor& col) {
    // The five stamen lines start at -54 degrees, 36 degrees round from the -90 passed to petals,
    // and are then spaced 72 degrees apart.
    fillPath(p, petals(c, r * 0.58, 5, r * 0.52, -90), col, col.darker(170), 0.45);
    disc(p, c, r * 0.3, QColor(250, 224, 120));
    p.setPen(QPen(col.darker(200), 0.35));
    for (int i = 0; i < 5; ++i) {
        const qreal a = qDegreesToRadians(-54.0 + 72 * i);
        p.drawLine(c, QPointF(c.x() + r * 0.45 * std::cos(a), c.y() + r * 0.45 * std::sin(a)));
    }
}

void plumBranch(QPainter& p) {
    const QPainterPath main = curve({{4, 80}, {14, 62}, {10, 46}, {22, 30}, {20, 14}, {30, 4}});
    strokePath(p, main, kInk, 3.6);
    strokePath(p, curve({{11, 50}, {26, 46}, {44, 40}}), kInk, 2.2);
    strokePath(p, curve({{20, 28}, {34, 22}, {46, 12}}), kInk, 1.6);
    const QColor red(214, 34, 58), pink(244, 150, 170);
    const QPointF at[] = {{14, 62}, {26, 46}, {40, 41}, {21, 28}, {34, 22}, {45, 13}, {9, 45}, {24, 12}, {31, 5}};
    // Blossom size and colour come from the index. Every third (i % 3 == 2) is smaller at 4.6
    // instead of 5.4, and every fourth (i % 4 == 3) is pink. So i = 2 is small and red, i = 3 is
    // full size and pink, and i = 7 is full size and pink.
    for (size_t i = 0; i < std::size(at); ++i) plumBlossom(p, at[i], i % 3 == 2 ? 4.6 : 5.4, i % 4 == 3 ? pink : red);
    // Buds.
    disc(p, {44, 36}, 1.3, red);
    disc(p, {17, 20}, 1.2, red);
    disc(p, {38, 26}, 1.2, red);
}

void warbler(QPainter& p) {
    const QColor olive(128, 140, 40), dark(70, 78, 22);
    QPainterPath tail;
    tail.moveTo(24, 60);
    tail.lineTo(15, 69);
    tail.lineTo(19, 70);
    tail.lineTo(27, 62);
    fillPath(p, tail, dark);
    const QPainterPath body = ellipse(9, 6);
    const QTransform t = placed({30, 56}, -28);
    fillPath(p, t.map(body), olive, dark, 0.6);
    fillPath(p, t.map(leaf({-6, 0}, 12, 3.2, 0)), dark.lighter(130));
    disc(p, {36.5, 49.5}, 4.0, olive, dark, 0.6);
    disc(p, {37.6, 48.8}, 1.3, Qt::white);
    disc(p, {37.8, 48.8}, 0.7, kInk);
    QPainterPath beak;
    beak.moveTo(40.2, 48.5);
    beak.lineTo(44, 49.5);
    beak.lineTo(40.2, 50.6);
    fillPath(p, beak, kInk);
    // Breast.
    fillPath(p, t.map(leaf({-4, 3}, 10, 2.2, -6)), QColor(200, 200, 120));
    strokePath(p, curve({{30, 61}, {29, 64}}), kInk, 0.7);
}

// Only n 4 skips the mist, so the warbler sits on a clear ground. The mist is drawn before the
// branch, so the branch overlaps it; n 5 adds the poem slip on top.
void paintPlum(QPainter& p, int n) {
    if (n != 4) mist(p, 70, 10);
    plumBranch(p);
    if (n == 4) warbler(p);
    if (n == 5) ribbon(p, {30, 24}, 14, Tan::Poetry);
}

// ----- 3 cherry -------------------------------------------------------------------------------------

void cherryCluster(QPainter& p, QPointF c, qreal s) {
    const QColor pink(250, 206, 216), rim(206, 60, 90);
    // Five blossoms in a loose cross around c, all offsets scaled by s, each with a darker red
    // centre.
    const QPointF off[] = {{0, 0}, {-s * 0.9, s * 0.5}, {s * 0.9, s * 0.55}, {-s * 0.2, -s * 0.9}, {s * 0.3, s * 1.1}};
    for (const QPointF& o : off) {
        fillPath(p, petals(c + o, s * 0.5, 5, s * 0.45, -90), pink, rim, 0.45);
        disc(p, c + o, s * 0.18, QColor(220, 60, 80));
    }
}

// The cloth hangs from y 36 to 74. Its hem is six scallops that dip to bottom + 2 between points
// at bottom - 3.
void curtain(QPainter& p) {
    const QRectF r(2, 36, 46, 38);
    // The cloth, in vertical bands, hanging in folds.
    QPainterPath cloth;
    cloth.moveTo(r.topLeft());
    cloth.lineTo(r.topRight());
    cloth.lineTo(r.right(), r.bottom() - 3);
    // The outline has already reached the right edge, so the hem walks right to left from the 5/6
    // mark down to the left edge. Each control sits width/12 to the right of its end point, which
    // is the middle of its scallop. The last piece ends at the left edge, and closeSubpath returns
    // to the top-left corner.
    for (int i = 5; i >= 0; --i) {
        const qreal x = r.left() + r.width() * i / 6.0;
        cloth.quadTo(x + r.width() / 12.0, r.bottom() + 2, x, r.bottom() - 3);
    }
    cloth.closeSubpath();
    fillPath(p, cloth, QColor(250, 246, 236), kOutline, 0.6);
    p.save();
    // The red bands are drawn 4 units past the bottom and clipped to the cloth, so they follow the
    // scalloped hem exactly.
    p.setClipPath(cloth);
    // i = 0, 2 and 4 colour the first, third and fifth sixths red; the cream cloth shows through
    // between them.
    for (int i = 0; i < 6; i += 2)
        p.fillRect(QRectF(r.left() + r.width() * i / 6.0, r.top(), r.width() / 6.0, r.height() + 4),
                   QColor(192, 36, 40));
    // Folds.
    for (int i = 1; i < 6; ++i) {
        const qreal x = r.left() + r.width() * i / 6.0;
        p.setPen(QPen(QColor(0, 0, 0, 50), 0.8));
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    p.restore();
    // The top band with its rings.
    const QRectF band(2, 33, 46, 6);
    // fillPath takes a path, so a lambda builds the band's rectangle path inline.
    fillPath(
        p,
        [&] {
            QPainterPath b;
            b.addRect(band);
            return b;
        }(),
        QColor(110, 60, 150), kOutline, 0.5);
    // Five rings at x 6, 15.5, 25, 34.5 and 44 along the band.
    for (int i = 0; i < 5; ++i) disc(p, {6.0 + 9.5 * i, 36}, 1.2, kGold, kOutline, 0.3);
    // The crest: a cherry flower in a ring.
    disc(p, {25, 56}, 8.2, QColor(250, 246, 236), kInk, 1.0);
    fillPath(p, petals({25, 56}, 3.3, 5, 3.0, -90), QColor(30, 24, 22));
    disc(p, {25, 56}, 1.4, QColor(250, 246, 236));
}

// n 8 gets a pink sky over the top 34 units, a branch with three clusters, and the curtain drawn
// last so it covers the lower part. The other cards get two mists, red then pale grey, over the
// bottom of the tree, and n 9 also gets a poem slip.
void paintCherry(QPainter& p, int n) {
    if (n == 8) {
        p.fillRect(QRectF(0, 0, 50, 34), QColor(250, 236, 236));
        strokePath(p, curve({{0, 20}, {14, 14}, {30, 20}, {50, 8}}), kBark, 1.4);
        cherryCluster(p, {8, 12}, 4.6);
        cherryCluster(p, {24, 10}, 5.0);
        cherryCluster(p, {41, 14}, 4.6);
        curtain(p);
        return;
    }
    strokePath(p, curve({{2, 54}, {16, 46}, {30, 44}, {48, 34}}), kBark, 2.2);
    strokePath(p, curve({{16, 46}, {14, 30}, {24, 16}}), kBark, 1.6);
    cherryCluster(p, {10, 44}, 5.2);
    cherryCluster(p, {24, 16}, 5.2);
    cherryCluster(p, {34, 38}, 5.2);
    cherryCluster(p, {42, 26}, 4.6);
    cherryCluster(p, {12, 26}, 4.2);
    mist(p, 62, 18);
    mist(p, 70, 10, QColor(236, 236, 236));
    if (n == 9) ribbon(p, {22, 32}, -8, Tan::Poetry);
}

// ----- 4 wisteria -----------------------------------------------------------------------------------

void wisteriaRaceme(QPainter& p, QPointF top, qreal len, qreal sway) {
    const QColor dark(92, 48, 150), light(170, 130, 220);
    for (int i = 0; i < 9; ++i) {
        const qreal t = i / 8.0;
        // Nine bloom pairs run down len, with t going from 0 to 1. The sideways drift is sway ×
        // sin(2.2t). The pair radius shrinks from 2.6 at the top to 1.04 at the tip.
        const QPointF c(top.x() + sway * std::sin(t * 2.2), top.y() + len * t);
        const qreal r = 2.6 * (1 - t * 0.6);
        disc(p, c + QPointF(-r * 0.6, 0), r * 0.8, dark, dark.darker(150), 0.3);
        disc(p, c + QPointF(r * 0.6, 0.4), r * 0.8, light, dark, 0.3);
    }
}

void wisteriaPlant(QPainter& p) {
    strokePath(p, curve({{0, 6}, {20, 2}, {50, 6}}), kBark, 2.0);
    for (int i = 0; i < 5; ++i)
        fillPath(p, leaf({4.0 + 10.0 * i, 5}, 8, 2.2, 30 + 20 * (i % 2)), kPine, kPine.darker(160), 0.3);
    wisteriaRaceme(p, {8, 8}, 40, 2.0);
    wisteriaRaceme(p, {20, 6}, 54, -2.4);
    wisteriaRaceme(p, {32, 8}, 34, 1.6);
    wisteriaRaceme(p, {42, 6}, 46, -1.4);
}

void cuckoo(QPainter& p) {
    // A red crescent moon behind the bird.
    const QPainterPath moon = ellipse(QPointF(36, 58), 9, 9);
    const QPainterPath bite = ellipse(QPointF(40, 55), 8, 8);
    fillPath(p, moon.subtracted(bite), QColor(214, 40, 34));
    const QColor body(40, 38, 48);
    const QPainterPath wingUp = sweep({22, 60}, {{14, 48}, {6, 46}}, {{14, 56}, {18, 63}});
    fillPath(p, wingUp, body);
    const QPainterPath torso = ellipse(9, 3.6);
    const QTransform t = placed({24, 64}, -18);
    fillPath(p, t.map(torso), body);
    fillPath(p, t.map(leaf({-2, 1.4}, 9, 1.6, 0)), QColor(230, 226, 210));
    const QPainterPath wingDown = sweep({24, 64}, {{30, 72}, {38, 74}}, {{30, 66}, {28, 62}});
    fillPath(p, wingDown, body.lighter(140));
    QPainterPath tail;
    tail.moveTo(16, 66);
    tail.lineTo(5, 72);
    tail.lineTo(7, 68);
    fillPath(p, tail, body);
    disc(p, {32.6, 60.4}, 2.6, body);
    QPainterPath beak;
    beak.moveTo(34.8, 59.2);
    beak.lineTo(38, 59.6);
    beak.lineTo(35, 60.8);
    fillPath(p, beak, QColor(230, 180, 40));
    disc(p, {33.2, 59.8}, 0.6, QColor(250, 210, 40));
}

// n 12 adds the cuckoo and n 13 a red slip. Any n of 14 or more gets purple mist across the
// bottom.
void paintWisteria(QPainter& p, int n) {
    wisteriaPlant(p);
    if (n == 12) cuckoo(p);
    if (n == 13) ribbon(p, {34, 30}, 12, Tan::Red);
    if (n >= 14) mist(p, 70, 10, QColor(120, 80, 170));
}

// ----- 5 iris ---------------------------------------------------------------------------------------

void irisFlower(QPainter& p, QPointF c, qreal s) {
    const QColor violet(88, 50, 170), pale(150, 120, 220);
    fillPath(p, leaf(c, s * 1.2, s * 0.42, -60), pale, violet.darker(140), 0.4);
    fillPath(p, leaf(c, s * 1.2, s * 0.42, -120), pale, violet.darker(140), 0.4);
    fillPath(p, leaf(c, s * 1.0, s * 0.5, -90), violet, violet.darker(160), 0.4);
    fillPath(p, leaf(c, s * 1.3, s * 0.5, 35), violet, violet.darker(160), 0.4);
    fillPath(p, leaf(c, s * 1.3, s * 0.5, 145), violet, violet.darker(160), 0.4);
    fillPath(p, leaf(c + QPointF(0, 0.5), s * 0.6, s * 0.16, 40), QColor(250, 220, 80));
    fillPath(p, leaf(c + QPointF(0, 0.5), s * 0.6, s * 0.16, 140), QColor(250, 220, 80));
}

void irisPlant(QPainter& p, qreal baseY) {
    for (int i = 0; i < 7; ++i) {
        const qreal x = 6 + 6.5 * i;
        // Seven blades at x 6 to 45. Lengths cycle 38, 44, 50, and the angle argument fans from
        // -111 to -81 around -96 in 5-degree steps. Colours alternate between the two greens.
        fillPath(p, leaf({x, baseY}, 38 + (i % 3) * 6, 2.2, -96 + (i - 3) * 5), i % 2 ? kLeaf : kPine,
                 kPine.darker(170), 0.3);
    }
    strokePath(p, curve({{14, baseY}, {15, 30}, {14, 22}}), kPine, 1.0);
    strokePath(p, curve({{34, baseY}, {33, 24}, {34, 14}}), kPine, 1.0);
    irisFlower(p, {14, 22}, 7);
    irisFlower(p, {34, 14}, 7.5);
}

void bridge(QPainter& p) {
    // Water, then the zigzag plank bridge.
    p.fillRect(QRectF(0, 58, 50, 22), QColor(120, 170, 210));
    p.setPen(QPen(QColor(240, 250, 255, 200), 0.6));
    for (int i = 0; i < 6; ++i) p.drawLine(QPointF(2 + 8 * i, 62 + (i % 3) * 5), QPointF(7 + 8 * i, 62 + (i % 3) * 5));
    const QColor plank(140, 92, 52), edge(70, 44, 24);
    // Builds a plank 6.4 wide centred on segment a to b. nrm is the unit normal scaled to 3.2 for
    // each side, and four cross lines split the plank into five boards. a and b must differ,
    // because d is divided by its length.
    auto plankAt = [&](QPointF a, QPointF b) {
        QPainterPath pl;
        const QPointF d = b - a;
        const qreal len = std::hypot(d.x(), d.y());
        const QPointF nrm(-d.y() / len * 3.2, d.x() / len * 3.2);
        pl.moveTo(a + nrm);
        pl.lineTo(b + nrm);
        pl.lineTo(b - nrm);
        pl.lineTo(a - nrm);
        pl.closeSubpath();
        fillPath(p, pl, plank, edge, 0.6);
        p.setPen(QPen(edge, 0.4));
        for (int i = 1; i < 5; ++i) {
            const QPointF m = a + d * (i / 5.0);
            p.drawLine(m + nrm, m - nrm);
        }
    };
    // The two planks overlap between x 22 and 24 to form the zigzag. Their ends run past the card
    // edges and are cut off by the face clip.
    plankAt({-2, 62}, {24, 72});
    plankAt({22, 72}, {52, 58});
    for (const QPointF& post : {QPointF(4, 69), QPointF(22, 77), QPointF(44, 66)}) {
        p.fillRect(QRectF(post.x() - 1, post.y() - 2, 2, 6), edge);
    }
}

void paintIris(QPainter& p, int n) {
    if (n == 16) {
        irisPlant(p, 60);
        bridge(p);
        return;
    }
    irisPlant(p, 80);
    if (n == 17) ribbon(p, {24, 30}, -10, Tan::Red);
}

// ----- 6 peony --------------------------------------------------------------------------------------

void peony(QPainter& p, QPointF c, qreal r) {
    const QColor outer(206, 30, 60), inner(240, 90, 120), light(252, 170, 190);
    // Three petal layers are drawn from the outside in, each smaller and paler than the last, with
    // the yellow heart on top.
    fillPath(p, petals(c, r * 0.62, 7, r * 0.48, -90), outer, outer.darker(160), 0.5);
    fillPath(p, petals(c, r * 0.36, 6, r * 0.38, -60), inner, outer.darker(140), 0.4);
    fillPath(p, petals(c, r * 0.14, 5, r * 0.2, -90), light);
    disc(p, c, r * 0.12, QColor(250, 210, 60));
}

void peonyLeaves(QPainter& p) {
    const QColor dark(22, 70, 38);
    for (int i = 0; i < 6; ++i) {
        const QPointF base(6 + 8 * i, 80);
        fillPath(p, leaf(base, 20, 4.2, -70 - 8 * i), i % 2 ? kLeaf : dark, dark.darker(150), 0.4);
    }
    fillPath(p, leaf({4, 54}, 16, 4.0, -20), kLeaf, dark, 0.4);
    fillPath(p, leaf({46, 50}, 16, 4.0, 200), dark, dark.darker(150), 0.4);
}

void butterfly(QPainter& p, QPointF c, qreal s, qreal angle, const QColor& wing) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    const QColor dark(30, 26, 40);
    // One pass per side: side = -1 mirrors the upper and lower wings and the spot to the left of
    // the body.
    for (int side : {-1, 1}) {
        const QPainterPath upper = ellipse(QPointF(side * s * 0.55, -s * 0.35), s * 0.6, s * 0.5);
        const QPainterPath lower = ellipse(QPointF(side * s * 0.4, s * 0.45), s * 0.38, s * 0.42);
        fillPath(p, upper, wing, dark, 0.5);
        fillPath(p, lower, wing.darker(120), dark, 0.5);
        disc(p, QPointF(side * s * 0.7, -s * 0.45), s * 0.16, QColor(250, 230, 120));
    }
    fillPath(p, leaf({0, -s * 0.7}, s * 1.5, s * 0.16, 90), dark);
    strokePath(p, curve({{0, -s * 0.7}, {-s * 0.3, -s * 1.2}}), dark, 0.4);
    strokePath(p, curve({{0, -s * 0.7}, {s * 0.3, -s * 1.2}}), dark, 0.4);
    p.restore();
}

// n 20 gets one large peony and two butterflies. The other cards get two smaller peonies, and n 21
// also gets a blue slip.
void paintPeony(QPainter& p, int n) {
    peonyLeaves(p);
    if (n == 20) {
        peony(p, {25, 56}, 14);
        butterfly(p, {15, 17}, 9, -18, QColor(60, 110, 210));
        butterfly(p, {36, 30}, 8, 22, QColor(240, 190, 40));
        return;
    }
    peony(p, {18, 40}, 14);
    peony(p, {36, 58}, 11);
    if (n == 21) ribbon(p, {37, 6}, 10, Tan::Blue);
}

// ----- 7 bush clover --------------------------------------------------------------------------------

void cloverSprays(QPainter& p, qreal top) {
    const QColor flower(180, 30, 80), leafc(40, 90, 44);
    struct Spray {
        QPointF a, c, b;
    };
    // Each spray is one quadratic curve from the bottom edge. Only the control and tip heights
    // depend on top, so a larger top lowers the whole spray.
    const Spray sprays[] = {{{4, 80}, {6, top + 10}, {30, top}},
                            {{14, 80}, {22, top + 18}, {46, top + 12}},
                            {{46, 80}, {40, top + 20}, {12, top + 22}}};
    for (const Spray& s : sprays) {
        QPainterPath path(s.a);
        path.quadTo(s.c, s.b);
        strokePath(p, path, QColor(90, 50, 40), 0.9);
        // Starting at i = 2 skips the bottom 20% of each stem. Leaves and flowers then appear at t
        // = 0.2 to 1.0 in steps of 0.1.
        for (int i = 2; i <= 10; ++i) {
            const qreal t = i / 10.0;
            const QPointF pt = path.pointAtPercent(t);
            // QPainterPath::angleAtPercent counts counter-clockwise, hence the negation. The ±60
            // degrees set leaves on alternate sides of the stem, and the odd steps take the darker
            // green.
            const qreal ang = path.angleAtPercent(t);
            if (i % 2)
                fillPath(p, leaf(pt, 5, 1.6, -ang + 60), leafc);
            else
                fillPath(p, leaf(pt, 5, 1.6, -ang - 60), leafc.lighter(130));
            disc(p, pt + QPointF(1.2, -1.4), 1.4, flower);
            disc(p, pt + QPointF(-1.1, 1.2), 1.1, flower.lighter(130));
        }
    }
}

void boar(QPainter& p) {
    const QColor fur(92, 58, 34), dark(40, 26, 16);
    // Legs, running.
    strokePath(p, curve({{14, 64}, {10, 70}, {6, 72}}), dark, 2.8);
    strokePath(p, curve({{19, 66}, {19, 72}, {16, 77}}), dark, 2.8);
    strokePath(p, curve({{33, 65}, {37, 70}, {41, 71}}), dark, 2.8);
    strokePath(p, curve({{29, 66}, {28, 72}, {31, 77}}), dark, 2.8);
    QPainterPath body;
    body.moveTo(5, 61);
    body.cubicTo(3, 49, 20, 40, 33, 45);
    body.cubicTo(38, 47, 41, 50, 44, 55);
    body.lineTo(47.5, 59);
    body.lineTo(47, 62.5);
    body.lineTo(41, 64);
    body.cubicTo(33, 71, 12, 72, 5, 61);
    const QLinearGradient g = ramp(QLineF(0, 44, 0, 70), {{0, fur.darker(150)}, {0.6, fur}, {1, fur.lighter(130)}});
    fillPath(p, body, g, dark, 0.8);
    // The bristly ridge along the back.
    for (int i = 0; i < 11; ++i) {
        const qreal t = i / 10.0;
        const qreal x = 8 + 27 * t;
        // The bristles follow an arc that peaks 5.5 units above y 50 at the middle of the back (t
        // = 0.5), and each leans back toward the tail.
        const qreal y = 50 - std::sin(t * 3.14159) * 5.5;
        strokePath(p, curve({{x, y}, {x - 1.8, y - 3.2}}), dark, 0.9);
    }
    // Snout, eye, ear, tusk, tail.
    disc(p, {47.2, 60.8}, 1.1, QColor(60, 36, 26));
    disc(p, {39.6, 53.2}, 1.0, QColor(250, 220, 80));
    disc(p, {39.8, 53.2}, 0.45, kInk);
    QPainterPath ear;
    ear.moveTo(33, 47.5);
    ear.lineTo(33.5, 42.5);
    ear.lineTo(37, 47.5);
    fillPath(p, ear, dark);
    strokePath(p, curve({{42, 63}, {45, 61}, {45.5, 57.5}}), QColor(252, 250, 240), 1.1);
    strokePath(p, curve({{5, 58}, {2.5, 55}, {4, 53}}), dark, 0.9);
}

// n 24 gets a pink sky over the top 40 units, lower sprays and the boar. The other cards get the
// sprays only, and n 25 also gets a red slip.
void paintClover(QPainter& p, int n) {
    if (n == 24) {
        p.fillRect(QRectF(0, 0, 50, 40), QColor(246, 214, 200));
        cloverSprays(p, 8);
        boar(p);
        return;
    }
    cloverSprays(p, 16);
    if (n == 25) ribbon(p, {22, 6}, -12, Tan::Red);
}

// ----- 8 pampas grass -------------------------------------------------------------------------------

void pampasHill(QPainter& p, qreal top) {
    QPainterPath hill;
    hill.moveTo(0, 80);
    hill.lineTo(0, top + 10);
    hill.cubicTo(12, top - 4, 38, top - 4, 50, top + 10);
    hill.lineTo(50, 80);
    hill.closeSubpath();
    fillPath(p, hill, QColor(26, 22, 22));
    // Grass blades in pale strokes.
    Grain g(top * 13 + 7);
    p.save();
    // The blades are clipped to the hill so their strokes never cross the sky.
    p.setClipPath(hill);
    for (int i = 0; i < 26; ++i) {
        const qreal x = g.range(1, 49), y = g.range(top + 2, 80);
        const qreal lean = g.range(-6, 6);
        strokePath(p, curve({{x, y + 8}, {x + lean * 0.4, y + 3}, {x + lean, y}}), QColor(236, 230, 210, 220), 0.6);
    }
    p.restore();
    // Grass plumes above the ridge.
    for (int i = 0; i < 6; ++i) {
        const qreal x = 5 + 8 * i;
        const qreal ridge = top + 10 - 14 * std::sin(x / 50.0 * 3.14159) * 0.8;
        strokePath(p, curve({{x, ridge + 2}, {x + 1, ridge - 4}, {x + 3, ridge - 7}}), QColor(26, 22, 22), 0.8);
        fillPath(p, leaf({x + 3, ridge - 7}, 4.5, 1.1, -60), QColor(200, 180, 140), QColor(26, 22, 22), 0.3);
    }
}

void goose(QPainter& p, QPointF c, qreal s) {
    const QColor b(24, 22, 26);
    const QPainterPath wing = sweep(c, {c + QPointF(-s * 0.2, -s * 0.9), c + QPointF(-s * 0.9, -s * 1.1)},
                                    {c + QPointF(-s * 0.3, -s * 0.4), c + QPointF(s * 0.3, s * 0.1)});
    fillPath(p, wing, b);
    const QPainterPath wing2 = sweep(c, {c + QPointF(s * 0.4, -s * 0.8), c + QPointF(s * 0.2, -s * 1.2)},
                                     {c + QPointF(s * 0.7, -s * 0.5), c + QPointF(s * 0.5, s * 0.1)});
    fillPath(p, wing2, b.lighter(160));
    const QPainterPath body = ellipse(s * 0.8, s * 0.26);
    const QTransform t = placed(c, -12);
    fillPath(p, t.map(body), b);
    strokePath(p, curve({c + QPointF(s * 0.6, -s * 0.1), c + QPointF(s * 1.2, -s * 0.35)}), b, s * 0.18);
    disc(p, c + QPointF(s * 1.25, -s * 0.38), s * 0.16, b);
}

// n 28 gets a red sky with the full moon, n 29 a gold sky with three geese, and the other cards a
// pale sky over the top 40 units. Each card raises the hill to a different height.
void paintPampas(QPainter& p, int n) {
    if (n == 28) {
        p.fillRect(QRectF(0, 0, 50, 80), QColor(200, 46, 34));
        QRadialGradient g(QPointF(25, 26), 15);
        g.setColorAt(0, QColor(255, 252, 236));
        g.setColorAt(1, QColor(242, 230, 190));
        disc(p, {25, 26}, 14.5, g, QColor(180, 150, 90), 0.6);
        pampasHill(p, 44);
        return;
    }
    if (n == 29) {
        p.fillRect(QRectF(0, 0, 50, 80), QColor(244, 214, 120));
        pampasHill(p, 50);
        goose(p, {12, 16}, 7);
        goose(p, {27, 28}, 7);
        goose(p, {40, 40}, 6.5);
        return;
    }
    p.fillRect(QRectF(0, 0, 50, 40), QColor(250, 236, 226));
    pampasHill(p, 34);
}

// ----- 9 chrysanthemum ------------------------------------------------------------------------------

void chrysanthemum(QPainter& p, QPointF c, qreal r, const QColor& col) {
    p.save();
    for (int ring = 0; ring < 2; ++ring) {
        // Two rings of 16 petals. The inner ring has 0.62 of the radius, is a shade lighter, and
        // is turned 11 degrees so its petals fill the gaps of the outer ring.
        const qreal rr = r * (ring ? 0.62 : 1.0);
        const QColor cc = ring ? col.lighter(115) : col;
        for (int i = 0; i < 16; ++i)
            fillPath(p, leaf(c, rr, rr * 0.16, 360.0 * i / 16 + ring * 11), cc, cc.darker(150), 0.3);
    }
    disc(p, c, r * 0.24, QColor(196, 60, 30));
    p.restore();
}

void chrysanthemumPlant(QPainter& p) {
    const QColor dark(30, 80, 40);
    strokePath(p, curve({{10, 80}, {12, 50}, {14, 24}}), dark, 1.2);
    strokePath(p, curve({{30, 80}, {32, 60}, {38, 44}}), dark, 1.2);
    for (int i = 0; i < 6; ++i)
        fillPath(p, leaf({12.0 + (i % 2) * 20, 74.0 - 9 * (i / 2)}, 9, 3.2, i % 2 ? -30 : 210), i % 3 ? kLeaf : dark,
                 dark.darker(150), 0.4);
}

void sakeCup(QPainter& p) {
    const QColor lacquer(196, 30, 26);
    QPainterPath bowl;
    bowl.moveTo(9, 52);
    bowl.cubicTo(12, 68, 38, 68, 41, 52);
    bowl.closeSubpath();
    const QLinearGradient g =
        ramp(QLineF(9, 0, 41, 0), {{0, lacquer.lighter(130)}, {0.5, lacquer}, {1, lacquer.darker(140)}});
    fillPath(p, bowl, g, lacquer.darker(200), 0.7);
    QPainterPath foot;
    foot.moveTo(19, 64);
    foot.lineTo(31, 64);
    foot.lineTo(33, 70);
    foot.lineTo(17, 70);
    foot.closeSubpath();
    fillPath(p, foot, lacquer.darker(130), lacquer.darker(200), 0.6);
    const QPainterPath rim = ellipse(QPointF(25, 52), 16, 4);
    fillPath(p, rim, QColor(230, 80, 60), QColor(240, 200, 90), 0.8);
    // The gold mark of good fortune on the bowl.
    disc(p, {25, 59}, 4.0, kGold, QColor(150, 100, 20), 0.4);
    const QColor inkc(150, 26, 22);
    strokePath(p, curve({{22.6, 57.5}, {27.4, 57.5}}), inkc, 0.7);
    strokePath(p, curve({{22.2, 59.2}, {27.8, 59.2}}), inkc, 0.7);
    strokePath(p, curve({{25, 56}, {25, 62}}), inkc, 0.7);
    strokePath(p, curve({{23, 60.8}, {24.6, 61.8}}), inkc, 0.6);
}

// n 32 gets two flowers on short stems above the sake cup. The other cards get the leafy plant and
// three flowers, and n 33 also gets a blue slip.
void paintChrysanthemum(QPainter& p, int n) {
    if (n == 32) {
        chrysanthemum(p, {15, 16}, 9, QColor(246, 196, 40));
        chrysanthemum(p, {36, 24}, 8, QColor(230, 80, 50));
        strokePath(p, curve({{15, 25}, {16, 40}}), kPine, 1.0);
        strokePath(p, curve({{36, 32}, {34, 44}}), kPine, 1.0);
        fillPath(p, leaf({16, 36}, 8, 2.6, 200), kLeaf);
        fillPath(p, leaf({35, 40}, 8, 2.6, -20), kLeaf);
        sakeCup(p);
        return;
    }
    chrysanthemumPlant(p);
    chrysanthemum(p, {14, 24}, 10, QColor(246, 196, 40));
    chrysanthemum(p, {38, 44}, 9, QColor(230, 80, 50));
    chrysanthemum(p, {30, 12}, 6, QColor(250, 236, 200));
    if (n == 33) ribbon(p, {25, 34}, 14, Tan::Blue);
}

// ----- 10 maple -------------------------------------------------------------------------------------

void mapleLeaf(QPainter& p, QPointF c, qreal r, qreal rot, const QColor& col) {
    // Seven pointed lobes spread over 300 degrees, the stalk in the gap.
    QPainterPath path;
    const int lobes = 7;
    // Thirteen points at 25-degree steps (300 / 12) run from rot - 240 to rot + 60. Even points
    // are lobe tips, and odd points are notches at 0.42r. The two end lobes reach 0.6r, lobe 3
    // (pointing up, at rot - 90) reaches the full r, and the rest reach 0.88r. The 60-degree gap
    // left over is centred on rot + 90, pointing down.
    for (int i = 0; i <= (lobes - 1) * 2; ++i) {
        const qreal ang = qDegreesToRadians(rot - 90 + 300.0 / ((lobes - 1) * 2) * i - 150);
        const bool tip = i % 2 == 0;
        const int lobe = i / 2;
        const qreal len = lobe == 0 || lobe == lobes - 1 ? 0.6 : lobe == 3 ? 1.0 : 0.88;
        const qreal rr = tip ? r * len : r * 0.42;
        const QPointF pt(c.x() + rr * std::cos(ang), c.y() + rr * std::sin(ang));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    const qreal down = qDegreesToRadians(rot + 90);
    // The path closes through a point 0.2r down in the gap, so the stalk line drawn next starts
    // inside the leaf.
    path.lineTo(c.x() + r * 0.2 * std::cos(down), c.y() + r * 0.2 * std::sin(down));
    path.closeSubpath();
    fillPath(p, path, col, col.darker(170), 0.4);
    strokePath(p, curve({c, c + QPointF(r * 0.6 * std::cos(down), r * 0.6 * std::sin(down))}), col.darker(170), 0.5);
}

// low adds three fallen leaves near the bottom; the deer card leaves that space for the animal.
void mapleBranch(QPainter& p, bool low) {
    strokePath(p, curve({{48, 2}, {34, 12}, {20, 10}, {4, 22}}), kBark, 1.6);
    strokePath(p, curve({{34, 12}, {38, 28}, {30, 40}}), kBark, 1.0);
    const QColor reds[] = {QColor(214, 40, 26), QColor(236, 110, 30), QColor(190, 24, 30), QColor(240, 170, 40)};
    const QPointF at[] = {{8, 20}, {20, 13}, {34, 8}, {43, 16}, {28, 24}, {38, 30}, {30, 40}, {14, 32}};
    // Rotations cycle through -20, 5 and 30 degrees, and the colours cycle through the four reds.
    for (size_t i = 0; i < std::size(at); ++i) mapleLeaf(p, at[i], 6.5, -20 + 25 * qreal(i % 3), reds[i % 4]);
    if (low) {
        mapleLeaf(p, {12, 66}, 6, 30, reds[1]);
        mapleLeaf(p, {38, 70}, 6.5, -30, reds[0]);
        mapleLeaf(p, {24, 56}, 5.5, 10, reds[3]);
    }
}

void deer(QPainter& p) {
    const QColor coat(176, 112, 56), dark(80, 48, 26);
    // Legs.
    for (const auto& leg : {std::pair{QPointF(18, 62), QPointF(16, 76)}, std::pair{QPointF(21, 62), QPointF(22, 76)},
                            std::pair{QPointF(34, 62), QPointF(36, 76)}, std::pair{QPointF(37, 61), QPointF(40, 75)}})
        strokePath(p, curve({leg.first, leg.second}), dark, 1.4);
    const QPainterPath body = ellipse(QPointF(27, 58), 13, 6);
    fillPath(p, body, coat, dark, 0.6);
    for (const QPointF& s : {QPointF(22, 56), QPointF(27, 55), QPointF(32, 56.5), QPointF(25, 59), QPointF(30, 59.5)})
        disc(p, s, 0.8, QColor(250, 240, 220));
    // Neck and head, looking back.
    QPainterPath neck;
    neck.moveTo(16, 57);
    neck.quadTo(11, 50, 12, 44);
    neck.lineTo(16, 44);
    neck.quadTo(17, 50, 21, 54);
    neck.closeSubpath();
    fillPath(p, neck, coat, dark, 0.6);
    const QPainterPath head = ellipse(4.2, 2.6);
    const QTransform t = placed({16, 42}, 20);
    fillPath(p, t.map(head), coat, dark, 0.6);
    disc(p, {19.2, 43.6}, 0.7, kInk);
    disc(p, {14.6, 41.6}, 0.6, kInk);
    // Antlers.
    strokePath(p, curve({{14, 39.5}, {10, 33}, {8, 28}}), dark, 0.9);
    strokePath(p, curve({{10, 33}, {5, 31}}), dark, 0.8);
    strokePath(p, curve({{16.5, 39.5}, {18, 33}, {16, 28}}), dark, 0.9);
    strokePath(p, curve({{18, 33}, {22, 30}}), dark, 0.8);
    fillPath(p, leaf({13, 40.5}, 4, 1.1, 200), coat, dark, 0.4);  // ear
    strokePath(p, curve({{40, 56}, {42, 54}}), dark, 1.2);        // tail
}

// n 36 gets the branch and the deer. The other cards get the branch with fallen leaves, and n 37
// also gets a blue slip.
void paintMaple(QPainter& p, int n) {
    if (n == 36) {
        mapleBranch(p, false);
        deer(p);
        return;
    }
    mapleBranch(p, true);
    if (n == 37) ribbon(p, {22, 36}, -14, Tan::Blue);
}

// ----- 11 willow ------------------------------------------------------------------------------------

void willowStrands(QPainter& p, qreal left, qreal right, qreal len, const QColor& c) {
    strokePath(p, curve({{left, 2}, {(left + right) / 2, 6}, {right, 2}}), kBark, 1.6);
    for (int i = 0; i < 6; ++i) {
        const qreal x = left + (right - left) * i / 5.0;
        // Six strands are spread evenly between left and right. Their lengths cycle through 0.8,
        // 0.84 and 0.88 of len, so the tips hang unevenly.
        const QPainterPath strand = curve({{x, 4}, {x + 3, len * 0.5}, {x - 1, len * (0.8 + 0.04 * (i % 3))}});
        strokePath(p, strand, c, 0.7);
        for (int k = 1; k < 6; ++k) {
            const qreal t = k / 6.0;
            // Five leaves hang at t = 1/6 to 5/6 along each strand, alternating between angles 70
            // and 110.
            fillPath(p, leaf(strand.pointAtPercent(t), 3.6, 0.9, 70 + (k % 2) * 40), c);
        }
    }
}

void stream(QPainter& p, qreal y) {
    QPainterPath water;
    water.moveTo(0, y);
    water.cubicTo(14, y - 4, 32, y + 4, 50, y - 2);
    water.lineTo(50, 80);
    water.lineTo(0, 80);
    water.closeSubpath();
    fillPath(p, water, QColor(60, 100, 170));
    p.setPen(QPen(QColor(220, 236, 250), 0.7));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i)
        p.drawPath(curve({{2, y + 4 + 4 * i}, {20, y + 1 + 4 * i}, {36, y + 6 + 4 * i}, {50, y + 2 + 4 * i}}));
}

void rainMan(QPainter& p) {
    // Rain.
    p.setPen(QPen(QColor(90, 90, 110, 110), 0.5));
    for (int i = 0; i < 14; ++i) {
        const qreal x = 3.0 * i + 2;
        p.drawLine(QPointF(x, 2 + (i % 3) * 6), QPointF(x - 4, 18 + (i % 3) * 6));
    }
    willowStrands(p, 30, 48, 46, QColor(60, 130, 60));
    stream(p, 64);
    // The umbrella.
    const QPainterPath brolly = sweep({6, 32}, {{18, 14}, {32, 30}}, {{19, 28}, {6, 32}});
    fillPath(p, brolly, QColor(240, 196, 56), QColor(120, 80, 20), 0.6);
    p.setPen(QPen(QColor(150, 100, 30), 0.4));
    // Three ribs fan from the umbrella's tip at (18.5, 20.5) to points along its rim.
    for (int i = 1; i < 4; ++i) p.drawLine(QPointF(18.5, 20.5), QPointF(6 + 6.5 * i, 31 - i * 0.4));
    strokePath(p, curve({{18.5, 21}, {19, 42}}), kBark, 0.8);
    // The man in his robe.
    QPainterPath robe;
    robe.moveTo(15, 36);
    robe.lineTo(24, 36);
    robe.lineTo(28, 62);
    robe.lineTo(10, 62);
    robe.closeSubpath();
    const QLinearGradient g = ramp(QLineF(10, 0, 28, 0), {{0, QColor(50, 60, 130)}, {1, QColor(30, 36, 90)}});
    fillPath(p, robe, g, kInk, 0.5);
    fillPath(p, leaf({19.5, 38}, 22, 1.6, 90), QColor(240, 236, 226));
    disc(p, {19.5, 33.5}, 2.8, QColor(246, 226, 200), kOutline, 0.4);
    QPainterPath hat;
    hat.addRect(QRectF(17.8, 29, 3.4, 2.4));
    fillPath(p, hat, kInk);
    // The frog, leaping at the willow.
    const QColor frog(70, 150, 60);
    const QPainterPath fb = ellipse(QPointF(38, 60), 4, 2.6);
    fillPath(p, fb, frog, frog.darker(170), 0.5);
    strokePath(p, curve({{35, 61}, {32, 64}, {33, 66}}), frog.darker(140), 0.9);
    strokePath(p, curve({{41, 59}, {44, 56}}), frog.darker(140), 0.9);
    disc(p, {40.6, 58.4}, 0.7, kInk);
}

void swallow(QPainter& p) {
    const QColor navy(26, 30, 62);
    const QPainterPath wingA = sweep({26, 42}, {{16, 30}, {4, 30}}, {{16, 36}, {22, 46}});
    fillPath(p, wingA, navy);
    const QPainterPath wingB = sweep({28, 44}, {{40, 48}, {46, 60}}, {{36, 52}, {26, 48}});
    fillPath(p, wingB, navy.lighter(150));
    const QPainterPath body = ellipse(7, 3);
    const QTransform t = placed({24, 46}, 50);
    fillPath(p, t.map(body), navy);
    fillPath(p, t.map(leaf({-3, 1}, 7, 1.3, 0)), QColor(240, 240, 236));
    // Forked tail, up and back.
    strokePath(p, curve({{21, 41}, {17, 34}, {15, 28}}), navy, 1.0);
    strokePath(p, curve({{21, 41}, {20, 33}, {21, 27}}), navy, 1.0);
    disc(p, {28.8, 51.5}, 2.4, navy);
    disc(p, {29.6, 53}, 1.2, QColor(210, 40, 30));  // red throat
    QPainterPath beak;
    beak.moveTo(30.2, 53.2);
    beak.lineTo(31.6, 55.8);
    beak.lineTo(29.2, 54);
    fillPath(p, beak, kInk);
}

void lightning(QPainter& p) {
    p.fillRect(QRectF(0, 0, 50, 80), QColor(186, 32, 28));
    // Thunder drums at the top, in black with red rims.
    QPainterPath drums;
    drums.moveTo(0, 0);
    drums.lineTo(50, 0);
    drums.lineTo(50, 16);
    // The path reached the right edge at y 16, so the lower edge runs back from x 50. It forms
    // five scallops 10 wide, each dipping toward y 24 under the centre of its drum.
    for (int i = 4; i >= 0; --i) drums.quadTo(10.0 * i + 5, 24, 10.0 * i, 16);
    drums.closeSubpath();
    fillPath(p, drums, QColor(20, 18, 20));
    for (int i = 0; i < 5; ++i) disc(p, {10.0 * i + 5, 9}, 3.0, QColor(20, 18, 20), QColor(200, 60, 40), 0.7);
    // Willow strands in dark green down the sides.
    for (int i = 0; i < 3; ++i) {
        strokePath(p, curve({{4.0 + 3 * i, 18}, {6.0 + 3 * i, 46}, {3.0 + 3 * i, 78}}), QColor(30, 70, 34), 0.7);
        strokePath(p, curve({{46.0 - 3 * i, 18}, {44.0 - 3 * i, 46}, {47.0 - 3 * i, 78}}), QColor(30, 70, 34), 0.7);
    }
    // The bolt.
    QPainterPath bolt;
    bolt.moveTo(28, 20);
    bolt.lineTo(18, 44);
    bolt.lineTo(25, 44);
    bolt.lineTo(19, 70);
    bolt.lineTo(34, 38);
    bolt.lineTo(27, 38);
    bolt.lineTo(34, 20);
    bolt.closeSubpath();
    fillPath(p, bolt, QColor(255, 220, 70), QColor(120, 60, 10), 0.6);
    // The wild card's mark: a gold sash reading WILD.
    QPainterPath sash;
    sash.addRoundedRect(QRectF(5, 46, 40, 13), 3, 3);
    const QLinearGradient g = ramp(
        QLineF(0, 46, 0, 59), {{0, QColor(255, 236, 140)}, {0.5, QColor(236, 184, 40)}, {1, QColor(190, 130, 20)}});
    fillPath(p, sash, g, QColor(90, 40, 10), 0.8);
    outlinedText(p, QRectF(5, 46, 40, 13), QStringLiteral("WILD"), font(Face::Sans, 10, true), QColor(150, 20, 20),
                 QColor(255, 250, 230), 0.6);
}

// 40, 41 and 42 have their own scenes. Any other n in the group, such as 43, gets the lightning
// card.
void paintWillow(QPainter& p, int n) {
    switch (n) {
        case 40: rainMan(p); break;
        case 41:
            willowStrands(p, 4, 46, 70, QColor(60, 130, 60));
            swallow(p);
            break;
        case 42:
            willowStrands(p, 4, 46, 74, QColor(60, 130, 60));
            stream(p, 70);
            ribbon(p, {24, 18}, 8, Tan::Red);
            break;
        default: lightning(p); break;
    }
}

// ----- 12 paulownia ---------------------------------------------------------------------------------

void kiriLeaves(QPainter& p, qreal y) {
    const QColor dark(26, 40, 30);
    for (int i = 0; i < 3; ++i) {
        // Three heart-shaped leaves at x 10, 25 and 40. The middle one is set 4 lower and drawn in
        // a lighter green.
        const QPointF c(10.0 + 15 * i, y + (i % 2) * 4);
        QPainterPath lf;
        lf.moveTo(c + QPointF(0, 8));
        lf.cubicTo(c + QPointF(-12, 2), c + QPointF(-8, -10), c + QPointF(0, -8));
        lf.cubicTo(c + QPointF(8, -10), c + QPointF(12, 2), c + QPointF(0, 8));
        fillPath(p, lf, i == 1 ? QColor(40, 70, 44) : dark, QColor(120, 150, 110), 0.5);
        p.setPen(QPen(QColor(120, 150, 110), 0.4));
        p.drawLine(c + QPointF(0, 7), c + QPointF(0, -7));
        p.drawLine(c, c + QPointF(-5, -4));
        p.drawLine(c, c + QPointF(5, -4));
    }
}

void kiriFlowers(QPainter& p, qreal baseY, qreal height) {
    const QColor purple(130, 70, 190), pale(220, 200, 240);
    for (int s = 0; s < 3; ++s) {
        const qreal x = 13.0 + 12 * s;
        // Three stalks at x 13, 25 and 37. The middle one rises the full height and the outer two
        // rise 0.8 of it. Six bud pairs are spaced down each stalk in sevenths.
        const qreal top = baseY - height * (s == 1 ? 1.0 : 0.8);
        strokePath(p, curve({{x, baseY}, {x, top}}), QColor(80, 110, 50), 0.8);
        for (int i = 0; i < 6; ++i) {
            const qreal y = top + (baseY - top) * i / 7.0;
            disc(p, {x - 1.8, y + 1}, 1.4, i % 2 ? purple : pale, purple.darker(150), 0.3);
            disc(p, {x + 1.8, y + 1.8}, 1.4, i % 2 ? pale : purple, purple.darker(150), 0.3);
        }
    }
}

void phoenix(QPainter& p) {
    const QLinearGradient sky = ramp(QLineF(0, 0, 0, 80), {{0, QColor(236, 120, 40)}, {0.6, QColor(200, 40, 30)}});
    p.fillRect(QRectF(0, 0, 50, 80), sky);
    // Tail plumes sweeping down.
    const QColor plumes[] = {QColor(40, 150, 90), QColor(40, 90, 190), QColor(250, 210, 60)};
    for (int i = 0; i < 3; ++i) {
        const QPainterPath plume = curve({{26, 36}, {20 + 6.0 * i, 52}, {8 + 14.0 * i, 68}});
        strokePath(p, plume, kInk, 3.6);
        strokePath(p, plume, plumes[i], 2.6);
        disc(p, plume.pointAtPercent(1), 2.6, plumes[(i + 1) % 3], kInk, 0.5);
        disc(p, plume.pointAtPercent(1), 1.0, QColor(200, 30, 30));
    }
    // Wings raised.
    QPainterPath wing;
    wing.moveTo(24, 34);
    wing.cubicTo(14, 28, 8, 16, 6, 6);
    wing.cubicTo(14, 12, 20, 14, 28, 28);
    fillPath(p, wing, QColor(250, 200, 50), kInk, 0.6);
    QPainterPath wing2;
    wing2.moveTo(28, 32);
    wing2.cubicTo(36, 24, 42, 14, 46, 6);
    wing2.cubicTo(44, 18, 40, 26, 32, 36);
    fillPath(p, wing2, QColor(60, 160, 100), kInk, 0.6);
    p.setPen(QPen(kInk, 0.4));
    for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(24 - 3.5 * i, 31 - 5.5 * i), QPointF(26 - 1.5 * i, 30 - 3 * i));
        p.drawLine(QPointF(30 + 3.5 * i, 31 - 5.5 * i), QPointF(30 + 1.2 * i, 32 - 3 * i));
    }
    // Body, neck and crested head.
    const QPainterPath body = ellipse(QPointF(27, 36), 5, 4);
    fillPath(p, body, QColor(220, 40, 40), kInk, 0.6);
    strokePath(p, curve({{28, 33}, {33, 28}, {32, 22}}), kInk, 3.0);
    strokePath(p, curve({{28, 33}, {33, 28}, {32, 22}}), QColor(220, 40, 40), 2.0);
    disc(p, {32, 21}, 2.6, QColor(40, 150, 90), kInk, 0.5);
    disc(p, {32.8, 20.6}, 0.6, QColor(250, 240, 200));
    QPainterPath beak;
    beak.moveTo(34.3, 20.8);
    beak.lineTo(37.5, 22);
    beak.lineTo(34, 22.4);
    fillPath(p, beak, QColor(250, 210, 60), kInk, 0.3);
    strokePath(p, curve({{31, 19}, {29, 15}, {31, 13}}), QColor(250, 210, 60), 0.8);
    strokePath(p, curve({{32, 19}, {32, 15}, {34, 13}}), QColor(250, 210, 60), 0.8);
    kiriLeaves(p, 72);
}

// n 44 gets the phoenix and n 45 the gold ground with the seal. Any other n in the group gets
// plain flowers and leaves.
void paintPaulownia(QPainter& p, int n) {
    if (n == 44) {
        phoenix(p);
        return;
    }
    if (n == 45) {
        // The one chaff worth 10: on a gold ground, with a violet seal.
        const QLinearGradient g = ramp(QLineF(0, 0, 0, 80), {{0, QColor(252, 236, 170)}, {1, QColor(232, 180, 60)}});
        p.fillRect(QRectF(0, 0, 50, 80), g);
        kiriFlowers(p, 58, 42);
        kiriLeaves(p, 64);
        QPainterPath seal;
        seal.addRoundedRect(QRectF(17, 4, 16, 11), 2, 2);
        fillPath(p, seal, QColor(110, 50, 160), QColor(250, 240, 200), 0.8);
        fillPath(p, petals({25, 9.5}, 2.2, 3, 1.8, -90), QColor(250, 240, 200));
        return;
    }
    kiriFlowers(p, 58, 44);
    kiriLeaves(p, 64);
}

// ----- frame and corner marks -----------------------------------------------------------------------

QColor chipColour(int n, int points) {
    if (points == 20) return QColor(214, 160, 24);
    if (points == 5) return QColor(46, 122, 56);
    if (n == 45) return QColor(110, 50, 160);
    if (n == 21 || n == 33 || n == 37) return kBlueRibbon;
    return kDeepRed;
}

void cornerMarks(QPainter& p, int n) {
    // The month is n / 4 + 1, so n 37 is month 10. Two-digit months get a tab 10.5 wide instead of
    // 7.5.
    const int month = n / 4 + 1;
    const QFont f = font(Face::Sans, 6.6, true);
    const QRectF tab(2, 2, month >= 10 ? 10.5 : 7.5, 8);
    QPainterPath t;
    // The tab is grown 2 units up and left, past the face's corner. The face clip set by cardBlank
    // is still active, so those corners are cut and only the lower-right corner shows rounded.
    t.addRoundedRect(tab.adjusted(-2, -2, 0, 0), 2.2, 2.2);
    fillPath(p, t, QColor(26, 20, 18, 225));
    centredText(p, tab.adjusted(0, 0, 0, 0), QString::number(month), f, QColor(255, 248, 230));
    const int points = cardData(n).points;
    // Cards worth 0 points get only the month tab, with no point chip.
    if (points == 0) return;
    const QString text = QString::number(points);
    // The chip's right edge stays at 48 while its width follows the digit count, so a 20-point
    // chip spans x 37.5 to 48.
    const qreal w = text.size() > 1 ? 10.5 : 7.5;
    const QRectF chip(48 - w, 70, w, 8);
    QPainterPath c;
    // The chip is grown 2 units right and down, past the clip. Only its top-left corner stays
    // visibly rounded, matching the tab in the opposite corner.
    c.addRoundedRect(chip.adjusted(0, 0, 2, 2), 2.2, 2.2);
    const QColor col = chipColour(n, points);
    fillPath(p, c, col, QColor(255, 255, 255, 200), 0.5);
    // Gold 20-point chips take dark lettering; all other chips take near-white lettering.
    centredText(p, chip, text, f, points == 20 ? QColor(40, 24, 0) : QColor(255, 252, 240));
}

// The card's dark body, showing as a thin edge, and its face filled with the brush; the face becomes the clip.
void cardBlank(QPainter& p, const QBrush& faceBrush) {
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.addRoundedRect(QRectF(0, 0, kCardW, kCardH), 3.5, 3.5);
    fillPath(p, body, QColor(34, 24, 20));
    QPainterPath face;
    face.addRoundedRect(kFace, 2, 2);
    fillPath(p, face, faceBrush);
    // setClipPath replaces any earlier clip, so callers save first. Everything drawn until their
    // restore, marks included, is cut to the face.
    p.setClipPath(face);
}

}  // namespace

void paintCardFace(QPainter& p, int n, bool marks) {
    p.save();
    cardBlank(p, kCream);
    // The seed depends only on n / 4, so the four cards of a month share one seed.
    speckle(p, kFace, QColor(180, 150, 100, 60), 40, 97 + n / 4);
    // Each painter tests the exact n to pick its picture. Every n / 4 of 11 or more falls to the
    // paulownia painter.
    switch (n / 4) {
        case 0: paintPine(p, n); break;
        case 1: paintPlum(p, n); break;
        case 2: paintCherry(p, n); break;
        case 3: paintWisteria(p, n); break;
        case 4: paintIris(p, n); break;
        case 5: paintPeony(p, n); break;
        case 6: paintClover(p, n); break;
        case 7: paintPampas(p, n); break;
        case 8: paintChrysanthemum(p, n); break;
        case 9: paintMaple(p, n); break;
        case 10: paintWillow(p, n); break;
        default: paintPaulownia(p, n); break;
    }
    if (marks) cornerMarks(p, n);
    p.restore();
}

void paintCardBack(QPainter& p) {
    p.save();
    const QLinearGradient g = ramp(QLineF(0, 0, 50, 80), {{0, QColor(160, 36, 28)}, {1, QColor(108, 20, 16)}});
    cardBlank(p, g);
    // A lattice of fine diamonds.
    p.setPen(QPen(QColor(255, 200, 160, 40), 0.5));
    // Lines start from d = -80 and step 6 units until d reaches 130. Each line drops 80 units over
    // 80 units across, so both diagonal sets cover the whole card, and the face clip trims what
    // spills over.
    for (qreal d = -80; d < 130; d += 6) {
        p.drawLine(QPointF(d, 0), QPointF(d + 80, 80));
        p.drawLine(QPointF(d + 80, 0), QPointF(d, 80));
    }
    // Gold inner border and a crest.
    p.setPen(QPen(QColor(230, 186, 90), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(5, 5, 40, 70), 1.5, 1.5);
    disc(p, {25, 40}, 9, QColor(120, 22, 18), QColor(230, 186, 90), 0.9);
    fillPath(p, petals({25, 40}, 4.0, 5, 3.3, -90), QColor(236, 192, 96));
    disc(p, {25, 40}, 1.6, QColor(120, 22, 18));
    p.restore();
}

}  // namespace pw::art
