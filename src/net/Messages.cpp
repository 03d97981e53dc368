/*
 * Builds and reads the eight comma-separated messages. Builders join the command and fields.
 * `commandOf` matches field 0 exactly. The typed readers split on commas, check the field count
 * and parse each number through `parseNumber`. `parse` chooses a reader by the command and turns
 * any reader's nullopt into `NotAMessage`.
 */
#include "net/Messages.h"

namespace pw::msg {

namespace {

const QLatin1String kDeal("DEAL"), kCard("CARD"), kQuit("QUIT"), kScop("SCOP"), kSccl("SCCL"), kNewg("NEWG"),
    kSeup("SEUP"), kChat("CHAT");

// There is no quoting, so a field never holds a comma, and an empty text gives one empty field.
QStringList fieldsOf(const QString& message) { return message.split(QLatin1Char(',')); }

// The number in a field, or nullopt; fields past the end are missing.
std::optional<int> numberAt(const QStringList& f, int i) {
    // A missing field reads as no number instead of reaching past the list.
    if (i >= f.size()) return std::nullopt;
    return parseNumber(f.at(i));
}

// The message a reader's fields make, or NotAMessage when they did not fit.
template <typename T, typename Fields>
Message as(const std::optional<Fields>& fields) {
    // For `NewGame`, `T{*fields}` puts the reader's bool into `playAgain`.
    if (fields) return T{*fields};
    return NotAMessage{};
}

}  // namespace

Command commandOf(const QString& message) {
    const qsizetype comma = message.indexOf(QLatin1Char(','));
    // The head is the text before the first comma, or the whole text: "QUIT" and "QUIT,x" are both
    // `Quit`, and "quit" is `Other`.
    const QStringView head = QStringView(message).left(comma < 0 ? message.size() : comma);
    if (head == kDeal) return Command::Deal;
    if (head == kCard) return Command::Card;
    if (head == kQuit) return Command::Quit;
    if (head == kScop) return Command::Scop;
    if (head == kSccl) return Command::Sccl;
    if (head == kNewg) return Command::Newg;
    if (head == kSeup) return Command::Seup;
    if (head == kChat) return Command::Chat;
    return Command::Other;
}

bool isDealMessage(const QString& message) { return commandOf(message) == Command::Deal; }

QString deal(const QString& seed, bool senderMovesFirst) {
    return kDeal + QLatin1Char(',') + seed + (senderMovesFirst ? QLatin1String(",1") : QLatin1String(",0"));
}

QString card(int first, int tablePlace) {
    return kCard + QLatin1Char(',') + QString::number(first) + QLatin1Char(',') + QString::number(tablePlace);
}

QString quit() { return kQuit; }
QString scoreCardOpen() { return kScop; }
QString scoreCardClosed() { return kSccl; }
// The answer is inverted on the wire: "0" plays again and "1" declines; `parseNewGame` reads it
// back the same way.
QString newGame(bool playAgain) { return kNewg + (playAgain ? QLatin1String(",0") : QLatin1String(",1")); }

QString setup(int gameType, int rounds, bool useYaku) {
    return kSeup + QLatin1Char(',') + QString::number(gameType) + QLatin1Char(',') + QString::number(rounds) +
           (useYaku ? QLatin1String(",-1") : QLatin1String(",0"));
}

QString chat(const QString& line) { return kChat + QLatin1Char(',') + line; }

std::optional<int> parseNumber(const QString& field) {
    const int n = static_cast<int>(field.size());
    int i = 0;
    const bool negative = n > 0 && field.at(0) == QLatin1Char('-');
    if (negative) i = 1;
    // An empty field or a lone "-" fails here. At most five digits keep `value * 10` far inside
    // int, so "123456" fails before the loop.
    if (i >= n || n - i > 5) return std::nullopt;
    int value = 0;
    for (; i < n; ++i) {
        const QChar c = field.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (negative) value = -value;
    // Five digits reach 99999, so this rejects "40000"; "-32768" and "32767" pass.
    if (value < -32768 || value > 32767) return std::nullopt;
    return value;
}

std::optional<DealFields> parseDeal(const QString& message) {
    const QStringList f = fieldsOf(message);
    // Fields past the third are allowed. Field 0 is checked again so the reader also works when
    // called on its own.
    if (f.size() < 3 || f.at(0) != kDeal) return std::nullopt;
    const auto turn = numberAt(f, 2);
    if (!turn || (*turn != 0 && *turn != 1)) return std::nullopt;
    return DealFields{f.at(1), *turn};
}

std::optional<CardFields> parseCard(const QString& message) {
    const QStringList f = fieldsOf(message);
    if (f.size() < 3 || f.at(0) != kCard) return std::nullopt;
    const auto first = numberAt(f, 1), place = numberAt(f, 2);
    // Only the numeric form is checked here; the ranges depend on the step that takes the move.
    if (!first || !place) return std::nullopt;
    return CardFields{*first, *place};
}

std::optional<bool> parseNewGame(const QString& message) {
    const QStringList f = fieldsOf(message);
    if (f.size() < 2 || f.at(0) != kNewg) return std::nullopt;
    const auto answer = numberAt(f, 1);
    if (!answer || (*answer != 0 && *answer != 1)) return std::nullopt;
    return *answer == 0;
}

std::optional<GameOptions> parseSetup(const QString& message) {
    const QStringList f = fieldsOf(message);
    if (f.size() < 4 || f.at(0) != kSeup) return std::nullopt;
    const auto type = numberAt(f, 1), rounds = numberAt(f, 2), yaku = numberAt(f, 3);
    if (!type || !rounds || !yaku) return std::nullopt;
    // Only the count and numeric form are checked here; `gameOptions` receives the numbers as
    // sent.
    return gameOptions(*type, *rounds, *yaku);
}

QString chatLine(const QString& message) {
    const qsizetype comma = message.indexOf(QLatin1Char(','));
    // "CHAT" with no comma gives an empty line, and "CHAT,a,b" gives "a,b".
    return comma < 0 ? QString() : message.mid(comma + 1);
}

Message parse(const QString& line) {
    switch (commandOf(line)) {
    case Command::Deal: return as<DealFields>(parseDeal(line));
    case Command::Card: return as<CardFields>(parseCard(line));
    case Command::Quit: return Quit{};
    case Command::Scop: return ScoreCardOpen{};
    case Command::Sccl: return ScoreCardClosed{};
    case Command::Newg: return as<NewGame>(parseNewGame(line));
    case Command::Seup: return as<SetupFields>(parseSetup(line));
    // A chat line always reads, so a "CHAT" never becomes `NotAMessage`.
    case Command::Chat: return Chat{chatLine(line)};
    case Command::Other: break;
    }
    return NotAMessage{};
}

}  // namespace pw::msg
