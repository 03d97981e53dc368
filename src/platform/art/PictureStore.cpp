/*
 * Draws and caches the game's pictures by text id: size maps an id or id prefix to fixed logical
 * dimensions, render paints a pixmap of that size for a device pixel ratio, and pixmap keeps each
 * render keyed by id and ratio, so later calls reuse it. instance hands out one shared store.
 */
#include "platform/art/PictureStore.h"

#include "cards/CardData.h"

#include <QPainter>

#include <cmath>

namespace pw {

PictureStore& PictureStore::instance() {
    static PictureStore store;
    return store;
}

QSize PictureStore::size(const QString& id) const {
    if (id.startsWith(QLatin1String("card:")) || id == QLatin1String("cardback")) return {50, 80};
    if (id.startsWith(QLatin1String("yaku:")) || id.startsWith(QLatin1String("yakucolor:"))) return {25, 40};
    if (id.startsWith(QLatin1String("winlose:"))) return {431, 83};
    if (id.startsWith(QLatin1String("turn:"))) return {120, 34};
    if (id == QLatin1String("background")) return {800, 600};
    if (id == QLatin1String("mat")) return {432, 209};
    if (id == QLatin1String("panel")) return {333, 263};
    if (id == QLatin1String("gagi")) return {15, 24};
    // An unknown id gets an invalid size; render then returns a null pixmap, which pixmap caches
    // like any other.
    return {};
}

QPixmap PictureStore::pixmap(const QString& id, qreal dpr) {
    // The ratio is keyed in hundredths, e.g. 1.25 becomes 125, so ratios that round alike share
    // one entry.
    const auto key = std::make_pair(id, static_cast<int>(std::lround(dpr * 100)));
    auto it = m_cache.find(key);
    if (it != m_cache.end()) return it->second;
    QPixmap pm = render(id, dpr);
    m_cache.emplace(key, pm);
    return pm;
}

QPixmap PictureStore::render(const QString& id, qreal dpr) const {
    const QSize sz = size(id);
    if (!sz.isValid()) return {};
    // Physical pixels are the logical size times the ratio, e.g. 50x80 at 2.0 gives 100x160, while
    // painting stays in logical coordinates.
    QPixmap pm(sz * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, sz.width(), sz.height());
    if (id.startsWith(QLatin1String("card:"))) {
        // The number after "card:"; text that is not a number gives 0.
        const int n = id.mid(5).toInt();
        // Four cards per month: card 13 gives month 4 and hue (4 x 29) % 360 = 116; numbers from
        // 48 up get month 0 and a grey face.
        const int month = n < 48 ? n / 4 + 1 : 0;
        const QColor tint = QColor::fromHsv((month * 29) % 360, 140, 220);
        p.setBrush(QColor(250, 246, 236));
        p.setPen(QPen(QColor(60, 40, 30), 1));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        p.fillRect(r.adjusted(4, 4, -4, -4), n < 48 ? tint : QColor(200, 200, 200));
        p.setPen(Qt::black);
        QFont f = p.font();
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        if (n < 48) {
            const CardData d = cardData(n);
            p.drawText(r.adjusted(0, 6, 0, 0), Qt::AlignHCenter | Qt::AlignTop, QString::number(month));
            p.drawText(r.adjusted(0, 0, 0, -6), Qt::AlignHCenter | Qt::AlignBottom,
                       d.points ? QString::number(d.points) : QStringLiteral("-"));
        }
    } else if (id == QLatin1String("cardback")) {
        p.setBrush(QColor(150, 30, 30));
        p.setPen(QPen(QColor(60, 10, 10), 1));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    } else if (id == QLatin1String("background")) {
        p.fillRect(r, QColor(20, 90, 50));
    } else {
        // Any other sized id is a grey box showing its id.
        p.fillRect(r, QColor(180, 180, 180));
        p.drawText(r, Qt::AlignCenter, id);
    }
    return pm;
}

}  // namespace pw
