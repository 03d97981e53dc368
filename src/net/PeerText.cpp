#include "net/PeerText.h"

namespace pw {

namespace {

constexpr char16_t kEllipsis = 0x2026;

// Characters that show nothing of their own and reorder the text around them or break its row.
bool hiddenMark(char32_t c) {
    if (c == 0x200C || c == 0x200D) return false;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

}  // namespace

QString visibleText(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        char32_t c = text[i].unicode();
        qsizetype n = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            n = 2;
        }
        if (hiddenMark(c))
            out += QStringLiteral("<U+%1>").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
        else
            out += text.mid(i, n);
        i += n;
    }
    return out;
}

QString cutText(QStringView text, qsizetype limit) {
    if (text.size() <= limit) return text.toString();
    return leftText(text, limit - 1) + QChar(kEllipsis);
}

QString leftText(QStringView text, qsizetype limit) {
    QStringView kept = text.left(limit);
    // A high surrogate at the end is the first half of a pair that lost its second half.
    if (!kept.isEmpty() && kept.back().isHighSurrogate()) kept.chop(1);
    return kept.toString();
}

}  // namespace pw
