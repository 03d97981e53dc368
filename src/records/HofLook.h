// The look the records windows share with the game's other dialogs: twip geometry, the grey button
// bar with bold buttons, pictures from the picture store with a plain stand-in when one is missing.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

namespace pw::hof {

// Picture ids of the records windows' artwork.
inline QString background() { return QStringLiteral("hof-background"); }
// 0 the words SINGLE GAME, 1 the words TOURNAMENT.
inline QString caption(int n) { return QStringLiteral("hof-caption:%1").arg(n); }
inline QString rightOn() { return QStringLiteral("righton"); }

// Twips to pixels (15 to a pixel).
inline int px(double twips) { return qRound(twips / 15.0); }
inline QRect twipRect(double left, double top, double width, double height) {
    return QRect(px(left), px(top), px(width), px(height));
}

inline QFont boldFont(const QFont& base, double points) {
    QFont f(base);
    f.setBold(true);
    f.setPointSizeF(points);
    return f;
}

// The grey button bar (&H00808080) along the bottom of a dialog.
inline QWidget* buttonBar(QWidget* parent, const QRect& geometry) {
    auto* bar = new QWidget(parent);
    bar->setGeometry(geometry);
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    bar->setPalette(pal);
    return bar;
}

inline QPushButton* boldButton(QWidget* bar, const QString& text, const QRect& geometry) {
    auto* b = new QPushButton(text, bar);
    b->setGeometry(geometry);
    b->setFont(boldFont(b->font(), 8.25));
    b->setAutoDefault(false);
    return b;
}

// The longest name the record holder dialog takes, in the widest character a keyboard types in this
// font (printable Latin-1).
inline QString widestName(const QFont& font, int length) {
    const QFontMetrics fm(font);
    QChar widest = QLatin1Char('W');
    for (ushort u = 0x20; u <= 0xff; ++u) {
        if (u >= 0x7f && u < 0xa0) continue;
        const QChar c(u);
        if (fm.horizontalAdvance(c) > fm.horizontalAdvance(widest)) widest = c;
    }
    return QString(length, widest);
}

// The font of the list rows: the given font narrowed until the widest allowed name fits a column of
// the given width; where the platform cannot narrow a font, made smaller instead. Fonts differ from
// system to system (the design's small system font held a typical name, not the widest one), so the
// choice is measured here, not fixed.
inline QFont fitFont(QFont font, const QString& sample, int width) {
    auto fits = [&] { return QFontMetrics(font).horizontalAdvance(sample) <= width; };
    for (int stretch = 100; stretch >= 50 && !fits(); stretch -= 2) font.setStretch(stretch);
    while (!fits() && font.pointSizeF() > 4.0) font.setPointSizeF(font.pointSizeF() - 0.25);
    return font;
}

// Shrinks a label's font until its one-line text fits its width (fonts differ from system to system).
inline void fitText(QLabel* l) {
    QFont f = l->font();
    while (f.pointSizeF() > 6.0 && QFontMetrics(f).horizontalAdvance(l->text()) > l->width()) {
        f.setPointSizeF(f.pointSizeF() - 0.25);
    }
    l->setFont(f);
}

}  // namespace pw::hof
