// Text that came from the peer (a chat line), made safe to show in one row.
//
// A peer's text may hold characters that show nothing themselves but change what the rest shows: a
// right-to-left override turns "evil" into "live", a line or paragraph separator, NEL, VT or FF ends
// the row and hides what follows. Shown, each of those becomes a visible mark, so that the row reads
// as exactly what was sent.
//
// Also the two cuts of a chat text that is too long: with a mark for a line that arrives, plain for
// the entry box.
#pragma once

#include <QString>
#include <QStringView>

namespace pw {

// The text with every control, format and line-breaking character as a visible mark, its code in
// plain ASCII ("<U+202E>", "<U+000B>" for VT), which every font can show. The joiners U+200C and
// U+200D stay: they only join letters (and emoji) and move or hide nothing.
QString visibleText(QStringView text);

// The text as it is when it holds at most limit characters (UTF-16 code units); a longer one is cut
// to its first limit - 1 characters followed by "…" (U+2026), so that the cut shows. A surrogate pair
// is never split. limit must be at least 1.
QString cutText(QStringView text, qsizetype limit);

// The first limit characters of the text (all of it when it is no longer), without a high surrogate
// at the end: that is half of a pair whose other half was cut off, here or by an entry box's own cut
// at its maximum length. A plain cut, with no mark. limit must be at least 0.
QString leftText(QStringView text, qsizetype limit);

}  // namespace pw
