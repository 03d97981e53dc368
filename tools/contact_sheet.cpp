// Developer tool: writes a contact sheet of every picture the game draws.
//
//   petalwick_contact_sheet [out.png]
//   petalwick_contact_sheet out.png <id> [device pixel ratio]    (one picture alone)
//
// The sheet shows each picture at 1x with its id, and the 48 card faces and the back once more at 3x.
#include "art/PictureStore.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

using pw::PictureStore;

namespace {

// A picture's id, its top-left corner on the sheet, and the device pixel ratio it is drawn at.
struct Placed {
    QString id;
    QPoint at;
    qreal dpr;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("contact_sheet.png");
    PictureStore& store = PictureStore::instance();
    if (argc > 2) {
        const QString id = QString::fromLocal8Bit(argv[2]);
        const qreal dpr = argc > 3 ? QString::fromLocal8Bit(argv[3]).toDouble() : 1.0;
        const QImage one = store.image(id, dpr > 0 ? dpr : 1.0);
        if (one.isNull() || !one.save(out)) {
            std::fprintf(stderr, "cannot draw %s to %s\n", qPrintable(id), qPrintable(out));
            return 1;
        }
        return 0;
    }

    // label is the band left under each picture for its id.
    const int width = 1700, gap = 14, label = 14;
    std::vector<Placed> placed;
    // The first row starts below the heading, which is drawn at y 18.
    int x = gap, y = gap + 24, rowH = 0;
    auto place = [&](const QString& id, qreal dpr) {
        // A picture's room grows with dpr, so a card at 3x takes three times the width and height
        // it takes at 1x.
        const QSize s = store.size(id) * dpr;
        const int w = std::max(s.width(), 60);
        // Pictures wrap to a new row when they would pass the sheet's width. Example: at x 1600, a
        // picture 90 wide gives 1600 + 90 + 14 = 1704 > 1700, so it starts the next row at x 14,
        // below the tallest picture so far plus the label band and the gap.
        if (x + w + gap > width) {
            x = gap;
            y += rowH + label + gap;
            rowH = 0;
        }
        placed.push_back({id, QPoint(x, y), dpr});
        x += w + gap;
        rowH = std::max(rowH, s.height());
    };
    auto newRow = [&] {
        // At the start of an empty row this does nothing, so calls in a row never leave a blank
        // row.
        if (x > gap) {
            x = gap;
            y += rowH + label + gap;
            rowH = 0;
        }
    };
    const QStringList ids = PictureStore::ids();
    for (const QString& id : ids) {
        if (id == QLatin1String("background")) newRow();
        place(id, 1.0);
        // A row break after these ids groups the sheet into its sets of pictures.
        if (id.startsWith(QLatin1String("card:47")) || id == QLatin1String("cardback") ||
            id == QLatin1String("yakucolor:Back") || id == QLatin1String("yaku:Yaku83") ||
            id == QLatin1String("card:71"))
            newRow();
    }
    newRow();
    for (int n = 0; n < 48; ++n) place(QStringLiteral("card:%1").arg(n), 3.0);
    place(QStringLiteral("cardback"), 3.0);
    newRow();

    // The height is known only once every picture is placed: the last row's y plus a bottom gap.
    QImage sheet(width, y + gap, QImage::Format_RGB32);
    sheet.fill(QColor(96, 96, 104));
    QPainter p(&sheet);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QPoint(gap, 18),
               QStringLiteral("Petalwick pictures: %1 ids at 1x, then the cards at 3x").arg(ids.size()));
    for (const Placed& pl : placed) {
        QImage img = store.image(pl.id, pl.dpr);
        img.setDevicePixelRatio(1.0);  // shown at its full pixel size
        // A checker under transparent pictures.
        p.fillRect(QRect(pl.at, img.size()), QColor(120, 120, 128));
        p.drawImage(pl.at, img);
        p.setPen(QColor(230, 230, 230));
        // The id is written 11 px below its picture, inside the label band, and marked " @3x" for
        // the enlarged cards.
        p.drawText(QPoint(pl.at.x(), pl.at.y() + img.height() + 11),
                   pl.dpr == 1.0 ? pl.id : pl.id + QStringLiteral(" @3x"));
    }
    p.end();
    if (!sheet.save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}
