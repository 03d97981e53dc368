/*
 * Implements the shared drawing helpers. A seeded xorshift generator drives speckle and wood, so
 * the same seed always gives the same marks. font builds antialiased fonts with fallback family
 * lists, and leaf, petals and star build paths for fillPath or strokePath to paint. outlinedText,
 * centredText, speckle and wood save and restore the painter, while fillPath, strokePath and disc
 * leave their pen and brush set on it.
 */
#include "art/ArtKit.h"

#include <QFontMetricsF>
#include <QtMath>

namespace pw::art {

// The state never becomes zero, because the constructor turns a zero seed into 1 and xorshift maps
// a nonzero state to a nonzero one.
double Grain::next() {
    // xorshift32
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // Keeps the low 24 bits and divides by 2^24, so the result lies in [0, 1); for example
    // 0x800000 gives 0.5.
    return (m_state & 0xFFFFFF) / double(0x1000000);
}

QFont font(Face face, qreal pixelSize, bool bold, bool italic) {
    QFont f;
    switch (face) {
        case Face::Serif:
            // Families are tried in list order, and the generic name at the end catches machines
            // that have none of the named ones.
            f.setFamilies({QStringLiteral("C059"), QStringLiteral("Century Schoolbook"), QStringLiteral("DejaVu Serif"),
                           QStringLiteral("serif")});
            break;
        case Face::Sans:
            f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans"), QStringLiteral("Arial"),
                           QStringLiteral("sans-serif")});
            break;
        case Face::Script:
            f.setFamilies({QStringLiteral("Z003"), QStringLiteral("URW Chancery L"), QStringLiteral("P052"),
                           QStringLiteral("DejaVu Serif"), QStringLiteral("serif")});
            break;
        case Face::Display:
            f.setFamilies({QStringLiteral("URW Bookman"), QStringLiteral("Bookman Old Style"), QStringLiteral("C059"),
                           QStringLiteral("DejaVu Serif"), QStringLiteral("serif")});
            break;
    }
    // Rounds to whole pixels with a floor of 1, so a size of 0.4 becomes 1 rather than 0.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QLinearGradient ramp(const QLineF& along, const QGradientStops& stops) {
    QLinearGradient g(along.p1(), along.p2());
    g.setStops(stops);
    return g;
}

void fillPath(QPainter& p, const QPainterPath& path, const QBrush& b, const QColor& line, qreal width) {
    // A line colour with zero alpha, such as the default transparent, turns the outline off
    // entirely.
    p.setPen(line.alpha() ? QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    p.setBrush(b);
    p.drawPath(path);
}

void strokePath(QPainter& p, const QPainterPath& path, const QColor& c, qreal width) {
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void disc(QPainter& p, QPointF c, qreal r, const QBrush& b, const QColor& line, qreal width) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    fillPath(p, path, b, line, width);
}

namespace {
QPainterPath centredTextPath(const QRectF& r, const QString& text, const QFont& f) {
    QPainterPath path;
    // The text is laid out at the origin with its baseline at y = 0, so its cap tops sit at
    // -capHeight.
    path.addText(0, 0, f, text);
    const QRectF b = path.boundingRect();
    const QFontMetricsF fm(f);
    // Centre on the ink horizontally, on the cap height vertically so descenders do not push it up.
    const qreal capTop = -fm.capHeight();
    // Centres on the ink's bounding box, so side bearings do not shift the text sideways.
    const qreal dx = r.center().x() - b.center().x();
    // Moves the midpoint between the baseline and the cap top onto the rectangle's centre.
    const qreal dy = r.center().y() - (capTop + 0) / 2.0;
    path.translate(dx, dy);
    return path;
}
}  // namespace

void outlinedText(QPainter& p, const QRectF& r, const QString& text, const QFont& f, const QBrush& fill,
                  const QColor& outline, qreal outlineWidth, const QColor& shadow, QPointF shadowOffset) {
    const QPainterPath path = centredTextPath(r, text, f);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (shadow.alpha() > 0) {
        // Each pen is twice outlineWidth wide because strokes straddle the path, and the fill
        // drawn last covers the inner half, leaving outlineWidth visible outside the glyphs.
        p.setPen(QPen(shadow, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(shadow);
        p.drawPath(path.translated(shadowOffset));
    }
    if (outlineWidth > 0) {
        p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void centredText(QPainter& p, const QRectF& r, const QString& text, const QFont& f, const QColor& c) {
    p.save();
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
    p.restore();
}

void speckle(QPainter& p, const QRectF& r, const QColor& c, int n, std::uint32_t seed, qreal maxSize) {
    // The draws happen in a fixed order per dot (alpha, size, x, y), so reordering them changes
    // every texture made from an existing seed.
    Grain g(seed);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        QColor col = c;
        col.setAlphaF(c.alphaF() * g.range(0.3, 1.0));
        p.setBrush(col);
        const qreal s = g.range(0.3, maxSize);
        p.drawEllipse(QPointF(r.left() + g.next() * r.width(), r.top() + g.next() * r.height()), s, s);
    }
    p.restore();
}

void wood(QPainter& p, const QRectF& r, const QColor& base, std::uint32_t seed, bool vertical) {
    Grain g(seed);
    p.save();
    // Grain lines wave and overrun the ends, and this clip keeps them inside r.
    p.setClipRect(r, Qt::IntersectClip);
    p.fillRect(r, base);
    const qreal len = vertical ? r.height() : r.width();
    const qreal across = vertical ? r.width() : r.height();
    // One grain line per 2.2 px across, but never fewer than 6: a 22 px band gets 10 lines and an
    // 11 px band gets 6.
    const int lines = qMax(6, int(across / 2.2));
    for (int i = 0; i < lines; ++i) {
        const qreal pos = g.next() * across;
        const qreal amp = g.range(0.3, 2.2);
        const qreal freq = g.range(0.01, 0.04);
        const qreal phase = g.range(0, 6.28);
        // Each line has an even chance of being 8–30% darker or 4–16% lighter than the base.
        QColor c = g.next() < 0.5 ? base.darker(int(g.range(108, 130))) : base.lighter(int(g.range(104, 116)));
        c.setAlphaF(g.range(0.35, 0.8));
        p.setPen(QPen(c, g.range(0.4, 1.4)));
        QPainterPath path;
        // Starts 4 px before and ends past the far edge in 4 px steps, so the clipped line reaches
        // both edges.
        for (qreal t = -4; t <= len + 4; t += 4) {
            const qreal off = pos + amp * std::sin(t * freq + phase);
            const QPointF pt = vertical ? QPointF(r.left() + off, r.top() + t) : QPointF(r.left() + t, r.top() + off);
            if (t == -4)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.restore();
}

QPainterPath leaf(QPointF base, qreal length, qreal width, qreal angle) {
    QPainterPath path;
    path.moveTo(0, 0);
    // The lens is built along +x from the origin and bulges by width on each side at 45% of its
    // length, then the transform rotates it and moves it onto base.
    path.quadTo(length * 0.45, -width, length, 0);
    path.quadTo(length * 0.45, width, 0, 0);
    QTransform t;
    t.translate(base.x(), base.y());
    t.rotate(angle);
    return t.map(path);
}

QPainterPath petals(QPointF c, qreal radius, int n, qreal petalRadius, qreal rotation) {
    QPainterPath path;
    // Winding fill keeps overlapping petals solid where the odd-even rule would cut holes.
    path.setFillRule(Qt::WindingFill);
    for (int i = 0; i < n; ++i) {
        const qreal a = qDegreesToRadians(rotation + 360.0 * i / n);
        path.addEllipse(QPointF(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a)), petalRadius, petalRadius);
    }
    return path;
}

QPainterPath star(QPointF c, qreal outer, qreal inner, qreal rotation) {
    QPainterPath path;
    // Ten vertices alternate outer and inner radius every 36 degrees; with the default rotation of
    // -90 the first point is straight up.
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(rotation + 36.0 * i);
        const qreal rr = i % 2 ? inner : outer;
        const QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void makeGrey(QImage& img) {
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = line[x];
            // Lift the greys a little so a member nobody holds looks faded.
            const int a = qAlpha(px);
            // The luminance weights are 30/59/11 percent of red, green and blue.
            const int lum = (qRed(px) * 30 + qGreen(px) * 59 + qBlue(px) * 11) / 100;
            // Lifts the grey a fifth of the way toward alpha, capped at alpha so the premultiplied
            // pixel stays valid; for alpha 255 and luminance 100 this gives 131.
            const int v = qMin(a, lum + (a - lum) / 5);
            line[x] = qRgba(v, v, v, a);
        }
    }
}

QColor mix(const QColor& a, const QColor& b, qreal t) {
    // Interpolates each channel, alpha included, linearly by t.
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

}  // namespace pw::art
