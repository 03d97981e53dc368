// Fuzz target: the list text of the hall of fame. The first byte picks the list (even: single
// games, odd: tournaments), the rest is text. Any text splits into exactly ten rows without a crash;
// and names made of that text, escaped as the records store escapes them, come back from the list
// text exactly, whatever separators they hold.
#include "fuzz/FuzzCheck.h"
#include "records/HallofFame.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int gameType = data[0] & 1;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    // Whatever the text holds, ten rows come back.
    const pw::HofRows rows = pw::hallOfFameRows(text, gameType);
    FUZZ_CHECK(rows.size() == 10);

    // The text as up to ten names (split at the byte 0x01), stored and listed.
    QStringList names = text.split(QChar(0x01));
    while (names.size() > 10) names.removeLast();
    QStringList listRows;
    for (const QString& name : names) {
        const QString escaped = pw::escapeListField(name);
        FUZZ_CHECK(!escaped.contains(QLatin1Char(',')) && !escaped.contains(QLatin1Char(':')));
        FUZZ_CHECK(pw::unescapeListField(escaped) == name);
        QStringList fields{escaped, QStringLiteral("09/09/2001"), QStringLiteral("120"), QStringLiteral("3")};
        if (gameType == 0)
            fields << QStringLiteral("N/A") << QStringLiteral("N/A") << QStringLiteral("N/A");
        else
            fields << QStringLiteral("7") << QStringLiteral("10") << QStringLiteral("12") << QStringLiteral("1");
        listRows << fields.join(QLatin1Char(','));
    }
    const pw::HofRows back = pw::hallOfFameRows(listRows.join(QLatin1Char(':')), gameType);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const pw::HofRow& r = back[static_cast<size_t>(i)];
        FUZZ_CHECK(r.name == names[i]);
        FUZZ_CHECK(r.date == QLatin1String("09/09/2001"));
        FUZZ_CHECK(r.score == QLatin1String("120"));
        FUZZ_CHECK(r.rnd == (gameType == 0 ? QLatin1String("N/A") : QLatin1String("7/10")));
    }
    return 0;
}
