#include "art/TableArt.h"

#include "art/ArtKit.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace pw::art {

namespace {

// Felt: a deep green with a soft light in the middle and a fine nap.
void felt(QPainter& p, const QRectF& r, std::uint32_t seed) {
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.7);
    g.setColorAt(0, QColor(36, 112, 64));
    g.setColorAt(1, QColor(14, 62, 36));
    p.fillRect(r, g);
    speckle(p, r, QColor(0, 0, 0, 60), int(r.width() * r.height() / 40), seed, 0.8);
    speckle(p, r, QColor(120, 200, 140, 40), int(r.width() * r.height() / 60), seed + 1, 0.7);
}

}  // namespace

void paintTableBackground(QPainter& p) {
    p.save();
    const QRectF all(0, 0, 800, 600);
    // A wooden table with a felt top.
    wood(p, all, QColor(104, 62, 34), 11);
    felt(p, all.adjusted(6, 6, -6, -6), 12);
    // A vignette toward the edges.
    QRadialGradient v(all.center(), 520);
    v.setColorAt(0.6, QColor(0, 0, 0, 0));
    v.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(all, v);
    // The rail: a bevelled inner edge on the wood.
    p.setPen(QPen(QColor(40, 20, 8, 200), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(all.adjusted(6, 6, -6, -6));
    p.setPen(QPen(QColor(200, 150, 90, 120), 1));
    p.drawRect(all.adjusted(1.5, 1.5, -1.5, -1.5));
    // A faint stitched line round the playing area.
    QPen stitch(QColor(200, 230, 200, 70), 1, Qt::DashLine);
    p.setPen(stitch);
    p.drawRoundedRect(all.adjusted(14, 14, -14, -14), 12, 12);
    p.restore();
}

void paintTableMat(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, 432, 209);
    // A woven straw mat with a dark cloth border, as under the cards in a card room.
    QPainterPath border;
    border.addRoundedRect(all.adjusted(1, 1, -1, -1), 8, 8);
    const QLinearGradient bg = ramp(QLineF(0, 0, 0, 209), {{0, QColor(70, 34, 28)}, {1, QColor(40, 18, 14)}});
    p.setPen(QPen(QColor(20, 8, 6), 1.5));
    p.setBrush(bg);
    p.drawPath(border);
    const QRectF inner = all.adjusted(9, 9, -9, -9);
    QPainterPath in;
    in.addRoundedRect(inner, 4, 4);
    p.setClipPath(in);
    const QLinearGradient straw = ramp(QLineF(0, 0, 0, 209), {{0, QColor(206, 184, 120)}, {1, QColor(176, 150, 88)}});
    p.fillRect(inner, straw);
    Grain g(5);
    // The weave: fine horizontal reeds, darker binding every few.
    for (qreal y = inner.top(); y < inner.bottom(); y += 2.0) {
        QColor c = QColor(150, 124, 66, int(g.range(40, 110)));
        p.setPen(QPen(c, 0.7));
        p.drawLine(QPointF(inner.left(), y), QPointF(inner.right(), y));
    }
    for (qreal x = inner.left() + 36; x < inner.right(); x += 72) {
        p.setPen(QPen(QColor(110, 86, 40, 120), 1.2));
        p.drawLine(QPointF(x, inner.top()), QPointF(x, inner.bottom()));
    }
    speckle(p, inner, QColor(90, 60, 20, 90), 900, 6, 0.7);
    // Soft light in the middle.
    QRadialGradient light(inner.center(), 240);
    light.setColorAt(0, QColor(255, 250, 220, 50));
    light.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(inner, light);
    p.setClipping(false);
    // Gold piping on the border.
    p.setPen(QPen(QColor(212, 170, 80), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(all.adjusted(5, 5, -5, -5), 6, 6);
    p.restore();
}

void paintCapturePanel(QPainter& p) {
    p.save();
    const QRectF all(0, 0, 333, 263);
    // Ruled paper.
    const QLinearGradient paper =
        ramp(QLineF(0, 0, 333, 263), {{0, QColor(252, 249, 238)}, {1, QColor(240, 234, 214)}});
    p.fillRect(all, paper);
    speckle(p, all, QColor(160, 140, 100, 50), 500, 21, 0.7);
    p.setPen(QPen(QColor(120, 160, 210, 140), 1));
    for (int y = 14; y < 263; y += 18) p.drawLine(QPointF(52, y + 0.5), QPointF(333, y + 0.5));
    // Faint row bands behind the four card rows.
    const int rowTops[] = {14, 72, 130, 194};
    for (int t : rowTops) p.fillRect(QRectF(52, t, 281, 56), QColor(200, 170, 110, 22));
    // The plain white strip down the left edge, under the labels, with its red margin line.
    p.fillRect(QRectF(0, 0, 52, 263), QColor(255, 255, 255));
    p.setPen(QPen(QColor(214, 70, 70, 200), 1));
    p.drawLine(QPointF(52.5, 0), QPointF(52.5, 263));
    p.setPen(QPen(QColor(214, 70, 70, 90), 1));
    p.drawLine(QPointF(55.5, 0), QPointF(55.5, 263));
    // An edge shadow so the sheet lifts off the table.
    p.setPen(QPen(QColor(90, 70, 40, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

void paintWildMarker(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(0.75, 0.75, 13.5, 22.5), 2, 2);
    const QLinearGradient g = ramp(QLineF(0, 0, 15, 24), {{0, QColor(54, 46, 50)}, {1, QColor(18, 14, 18)}});
    p.setPen(QPen(QColor(224, 30, 30), 1.5));
    p.setBrush(g);
    p.drawPath(card);
    // A small gold bolt: the wild card's sign.
    QPainterPath bolt;
    bolt.moveTo(8.5, 4.5);
    bolt.lineTo(5, 12.5);
    bolt.lineTo(7.6, 12.5);
    bolt.lineTo(6, 19.5);
    bolt.lineTo(10.2, 10.5);
    bolt.lineTo(7.8, 10.5);
    bolt.lineTo(9.6, 4.5);
    bolt.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 206, 60));
    p.drawPath(bolt);
    p.restore();
}

void paintYakuPopup(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, 169, 108);
    // The wooden panel.
    wood(p, all, QColor(214, 176, 122), 31);
    const QLinearGradient sheen =
        ramp(QLineF(0, 0, 0, 108), {{0, QColor(255, 255, 255, 50)}, {1, QColor(0, 0, 0, 30)}});
    p.fillRect(all, sheen);
    // The title bar.
    const QRectF bar(2, 2, 165, 18);
    const QLinearGradient tb = ramp(QLineF(0, 2, 0, 20), {{0, QColor(40, 70, 160)}, {1, QColor(10, 30, 100)}});
    p.fillRect(bar, tb);
    // The small icon: a card with a red sun.
    QPainterPath icon;
    icon.addRoundedRect(QRectF(5, 4.5, 9, 13), 1.5, 1.5);
    p.setPen(QPen(QColor(20, 10, 10), 0.7));
    p.setBrush(QColor(250, 244, 226));
    p.drawPath(icon);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 40, 30));
    p.drawEllipse(QPointF(9.5, 9.5), 2.6, 2.6);
    p.setBrush(QColor(40, 100, 50));
    p.drawRect(QRectF(6, 13, 7, 3));
    p.setFont(font(Face::Sans, 11, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(18, 2, 100, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Yaku"));
    // The close button's face at the right end of the bar (the cross is the button's own picture).
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.setBrush(QColor(200, 200, 196));
    p.drawRoundedRect(QRectF(149.5, 5.5, 14, 13), 1.5, 1.5);
    // Bevelled frame of the little window.
    p.setPen(QPen(QColor(250, 236, 210), 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0.5, 0.5), QPointF(168.5, 0.5));
    p.drawLine(QPointF(0.5, 0.5), QPointF(0.5, 107.5));
    p.setPen(QPen(QColor(70, 44, 20), 1));
    p.drawLine(QPointF(168.5, 0.5), QPointF(168.5, 107.5));
    p.drawLine(QPointF(0.5, 107.5), QPointF(168.5, 107.5));
    // Three card wells under the pictures.
    for (int i = 0; i < 3; ++i) {
        const QRectF well(5.0 + 54 * i, 22, 52, 82);
        p.setPen(QPen(QColor(120, 80, 40, 160), 1));
        p.setBrush(QColor(90, 56, 24, 50));
        p.drawRoundedRect(well, 3, 3);
    }
    p.restore();
}

void paintYakuPopupClose(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QLinearGradient g = ramp(QLineF(0, 0, 0, 14), {{0, QColor(236, 234, 228)}, {1, QColor(188, 186, 180)}});
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 14, 13), 1.5, 1.5);
    p.setPen(QPen(QColor(10, 10, 10), 1.8, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(4, 3.5), QPointF(11, 10.5));
    p.drawLine(QPointF(11, 3.5), QPointF(4, 10.5));
    p.restore();
}

void paintMagnifier(QPainter& p) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The handle.
    p.setPen(QPen(QColor(20, 20, 20), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 18), QPointF(29, 29));
    p.setPen(QPen(QColor(150, 90, 40), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(28.5, 28.5));
    // The lens with its rim.
    QRadialGradient lens(QPointF(9, 8), 11);
    lens.setColorAt(0, QColor(255, 255, 255, 230));
    lens.setColorAt(1, QColor(170, 210, 240, 220));
    p.setPen(QPen(QColor(20, 20, 20), 2.6));
    p.setBrush(lens);
    p.drawEllipse(QPointF(11, 11), 9, 9);
    p.setPen(QPen(QColor(200, 200, 210), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(11, 11), 7.4, 7.4);
    // The plus.
    p.setPen(QPen(QColor(10, 10, 10), 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(11, 6.5), QPointF(11, 15.5));
    p.drawLine(QPointF(6.5, 11), QPointF(15.5, 11));
    p.restore();
}

}  // namespace pw::art
