// The look the game's windows share: twip geometry (15 twips to a pixel), the grey button bar with
// bold buttons, and fonts fitted to the room a design gives them.
#pragma once

#include "platform/Control.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cmath>

namespace pw::look {

// Twips to pixels, to the nearest pixel (halves away from zero), so that an edge lands on the pixel
// nearest to where the design puts it.
inline int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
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

// The given font narrowed until a sample text fits the given width; where the platform cannot narrow
// a font, made smaller instead. Fonts differ from system to system, so the choice is measured here,
// not fixed.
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

}  // namespace pw::look
