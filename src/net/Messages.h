// The eight messages two copies of the game exchange, as pure functions that build and read them.
//
// A message is one text: fields separated by ",", field 0 the command (four capital letters,
// compared exactly), no quoting. Numbers are plain decimal 16-bit integers with a leading "-" when
// negative. Everything read here comes from the peer and is untrusted: a reader answers nothing
// (nullopt) for a message whose fields are missing, not numbers or out of their range. The one
// exception is an option of "SEUP" outside what the options dialog allows: it is taken as its
// default, as the settings file's values are.
#pragma once

#include "cards/GameState.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace pw::msg {

enum class Command { Other, Deal, Card, Quit, Scop, Sccl, Newg, Seup, Chat };

// The command of a message text; Other for anything that is not one of the eight.
Command commandOf(const QString& message);
// True when a text is the peer's "DEAL" (its first field).
bool isDealMessage(const QString& message);

// "DEAL,<seed>,1" when the sender moves first, "DEAL,<seed>,0" when the receiver does.
QString deal(const QString& seed, bool senderMovesFirst);
// "CARD,<hand place or deck position>,<table place or -1>".
QString card(int first, int tablePlace);
QString quit();
QString scoreCardOpen();     // "SCOP"
QString scoreCardClosed();   // "SCCL"
// "NEWG,0" to play again, "NEWG,1" for no.
QString newGame(bool playAgain);
// "SEUP,<game type>,<rounds>,<use yaku -1 or 0>".
QString setup(int gameType, int rounds, bool useYaku);
// "CHAT," followed by the line as typed (its commas spread it over several fields).
QString chat(const QString& line);

// A plain decimal 16-bit integer ("-1", "12"); nothing else (no blanks, no "+", no empty text).
std::optional<int> parseNumber(const QString& field);

struct DealFields {
    QString seed;
    int turn = 0;   // the receiver's side to move: 1 the sender moves first, 0 the receiver
    bool operator==(const DealFields&) const = default;
};
// A "DEAL" with a seed and a turn of 0 or 1.
std::optional<DealFields> parseDeal(const QString& message);

struct CardFields {
    int first = 0;        // a hand place, or the deck position of a turned-up card
    int tablePlace = 0;   // the table place captured, -1 for a card laid down
    bool operator==(const CardFields&) const = default;
};
// A "CARD" with two numbers; their ranges depend on the step that reads it (see the replay).
std::optional<CardFields> parseCard(const QString& message);

// A "NEWG" answer: true to play again ("0"), false for no ("1").
std::optional<bool> parseNewGame(const QString& message);

// The host's options from a "SEUP" with three numbers; each one the options dialog could not have
// saved is taken as its default, so the joiner plays what the host's own copy plays.
std::optional<GameOptions> parseSetup(const QString& message);

// The typed line of a "CHAT": fields 1 to the last joined again with ",".
QString chatLine(const QString& message);

// A received line as one typed value: the message it is, with its fields read, or NotAMessage for a
// line whose command is none of the eight or whose fields do not fit it. Every line the peer sends
// is read here once; what is done with it is decided by the role and the connection (Gate.h).
struct NotAMessage {
    bool operator==(const NotAMessage&) const = default;
};
struct Quit {
    bool operator==(const Quit&) const = default;
};
struct ScoreCardOpen {
    bool operator==(const ScoreCardOpen&) const = default;
};
struct ScoreCardClosed {
    bool operator==(const ScoreCardClosed&) const = default;
};
struct NewGame {
    bool playAgain = false;
    bool operator==(const NewGame&) const = default;
};
struct SetupFields {
    GameOptions options;
    bool operator==(const SetupFields&) const = default;
};
struct Chat {
    QString line;   // as typed, commas and all
    bool operator==(const Chat&) const = default;
};
using Message =
    std::variant<NotAMessage, DealFields, CardFields, Quit, ScoreCardOpen, ScoreCardClosed, NewGame, SetupFields, Chat>;

Message parse(const QString& line);

}  // namespace pw::msg
