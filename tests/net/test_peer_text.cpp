// A peer's text as a row shows it, and the cut of a text that is too long.
#include "net/PeerText.h"

#include <gtest/gtest.h>

using namespace pw;

namespace {
// Passes the length explicitly, so the view needs no terminating null.
QString u(std::u16string_view s) { return QString::fromUtf16(s.data(), qsizetype(s.size())); }
}  // namespace

// Each control, format, line-breaking or separator character becomes "<U+" plus uppercase hex of
// at least four digits; a character beyond the BMP gets five. Printable text, joiners inside an
// emoji and markup-like text pass unchanged.
TEST(PeerText, ControlFormatAndLineBreakingCharactersShowAsMarks) {
    struct Case {
        const char* name;
        QString text;
        QString shown;
    } cases[] = {
        {"right-to-left override", u(u"\u202Eevil"), QStringLiteral("<U+202E>evil")},
        {"isolates and embeddings", u(u"a\u2067b\u2069\u202Bc\u202C"), QStringLiteral("a<U+2067>b<U+2069><U+202B>c<U+202C>")},
        {"directional marks", u(u"\u200Ex\u200F\u061C"), QStringLiteral("<U+200E>x<U+200F><U+061C>")},
        {"line separator", u(u"hello\u2028world"), QStringLiteral("hello<U+2028>world")},
        {"paragraph separator", u(u"hello\u2029world"), QStringLiteral("hello<U+2029>world")},
        {"NEL", u(u"hello\u0085world"), QStringLiteral("hello<U+0085>world")},
        {"VT, FF, tab, line feed", QStringLiteral("a\vb\fc\td\ne"), QStringLiteral("a<U+000B>b<U+000C>c<U+0009>d<U+000A>e")},
        {"NUL, DEL and a C1 control", QString(QChar(0)) + QStringLiteral("x\x7f") + QChar(0x9B),
         QStringLiteral("<U+0000>x<U+007F><U+009B>")},
        {"zero-width space and byte order mark", u(u"a\u200Bb\uFEFF"), QStringLiteral("a<U+200B>b<U+FEFF>")},
        {"a format character beyond the BMP", u(u"x\U000E0001"), QStringLiteral("x<U+E0001>")},
        {"plain text, CJK and emoji", u(u"hi, \u65E5\u672C \U0001F338!"), u(u"hi, \u65E5\u672C \U0001F338!")},
        {"joiners inside an emoji", u(u"\U0001F468\u200D\U0001F469\u200C"), u(u"\U0001F468\u200D\U0001F469\u200C")},
        {"looks like markup", QStringLiteral("<b>x</b>"), QStringLiteral("<b>x</b>")},
        {"empty", QString(), QString()},
    };
    // The case name is streamed with each failure, so a failing row can be identified.
    for (const Case& c : cases) EXPECT_EQ(visibleText(c.text), c.shown) << c.name;
}

// The limit counts the ellipsis too: "abcdef" with limit 5 keeps four letters plus U+2026, five
// units in all.
TEST(PeerText, ATextTooLongIsCutWithAMark) {
    const QString ellipsis(QChar(0x2026));
    EXPECT_EQ(cutText(QStringLiteral("abcde"), 5), QStringLiteral("abcde"));
    EXPECT_EQ(cutText(QStringLiteral("abcdef"), 5), QStringLiteral("abcd") + ellipsis);
    EXPECT_EQ(cutText(QString(), 5), QString());
    // A surrogate pair where the cut falls is left out whole, never halved.
    const QString flowers = u(u"abc\U0001F338\U0001F338");   // 7 code units
    // With limit 5 only four units fit before the mark, and the first pair spans units 3–4, so it
    // is dropped and "abc" remains.
    EXPECT_EQ(cutText(flowers, 5), QStringLiteral("abc") + ellipsis);
    // With limit 6 five units fit, which keeps the first pair whole.
    EXPECT_EQ(cutText(flowers, 6), u(u"abc\U0001F338") + ellipsis);
    // All seven units fit, so the text is returned unchanged with no mark.
    EXPECT_EQ(cutText(flowers, 7), flowers);
}

// leftText keeps at most limit code units and adds no mark. It drops a high surrogate left at the
// end, even within the limit, but keeps a lone low surrogate.
TEST(PeerText, ATextTooLongIsCutPlainWithoutHalvingAPair) {
    const QString flowers = u(u"abc\U0001F338\U0001F338");   // 7 code units
    struct Case {
        const char* name;
        QString text;
        qsizetype limit;
        QString kept;
    } cases[] = {
        {"within the limit", QStringLiteral("abcde"), 5, QStringLiteral("abcde")},
        {"one over", QStringLiteral("abcdef"), 5, QStringLiteral("abcde")},
        {"empty", QString(), 5, QString()},
        {"limit 0", QStringLiteral("ab"), 0, QString()},
        {"the limit falls inside a pair", flowers, 4, QStringLiteral("abc")},
        {"the limit falls after a pair", flowers, 5, u(u"abc\U0001F338")},
        {"the limit falls inside the last pair", flowers, 6, u(u"abc\U0001F338")},
        {"a lone pair cut at its middle", u(u"\U0001F338"), 1, QString()},
        {"half a pair at the end of a text within the limit", u(u"ab\xD83C"), 5, QStringLiteral("ab")},
        {"a lone low surrogate at the limit stays", u(u"ab\xDC00z"), 3, u(u"ab\xDC00")},
    };
    // With limit 4 on flowers, unit 3 is a high surrogate, so only "abc" is kept.
    for (const Case& c : cases) EXPECT_EQ(leftText(c.text, c.limit), c.kept) << c.name;
}
