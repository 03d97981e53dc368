// What the records windows add to the shared window look: the widest name the record holder dialog
// takes.
#pragma once

#include <QChar>
#include <QFont>
#include <QFontMetrics>
#include <QString>

namespace pw::hof {

// The longest name the record holder dialog takes, in the widest character a keyboard types in this
// font (printable Latin-1). The list rows' font is fitted to it (the design's small system font held
// a typical name, not the widest one).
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

}  // namespace pw::hof
