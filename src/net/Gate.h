// What a copy does with what its peer sends, decided in one place.
//
// The peer is another program, and anything that reaches port 4800 may be one. A received line is
// read once into a typed message (msg::parse), and the gate decides, by this copy's role, by whether
// the connection is one it has taken up and by the message, whether it is acted on, ignored (nothing
// changes, not even the receive buffer), or shows that the two games are out of step (the link is
// closed and the player told). The dispatcher asks it of every line as it arrives; the replay asks
// it of every move as the opponent's turn takes it.
//
//   message     host, linked          joiner, linked
//   DEAL        ignored (*)           acted on
//   CARD        waits for the replay  waits for the replay
//   QUIT        ignored (*)           acted on
//   SCOP        acted on              acted on
//   SCCL        acted on              ignored (the host sends none)
//   NEWG        acted on              acted on
//   SEUP        ignored               acted on, once a connection
//   CHAT        acted on              acted on
//   no message  ignored               ignored
//
// (*) Only the host deals, and only the host restarts a session: a joiner's "DEAL" would let it choose
// the deck (the seed fixes every card), and a joiner's draw pile does nothing. A joiner that deals for
// a rematch, as an older copy does, takes the host's "DEAL" after its own and so plays the host's deck.
// A "CARD" beyond the two moves of a turn is out of step: an opponent in step never has more waiting.
// On a connection not taken up (the host's watcher has not yet acted on it: it is no opponent yet)
// everything is ignored: whatever such a connection sent goes with it.
#pragma once

#include "net/Messages.h"

namespace pw {

enum class Role { Host, Joiner };
enum class Link { NotTakenUp, Linked };
enum class Verdict { Act, Ignore, OutOfStep };

// What the copy knows of its connection when a line arrives.
struct Connection {
    Role role = Role::Host;
    Link link = Link::NotTakenUp;
    bool setupTaken = false;   // the host's options were taken on this connection already
    int movesWaiting = 0;      // the peer's moves received and not yet replayed
};

inline constexpr int kMaxMovesWaiting = 2;   // a hand card and the turned-up card's capture

Verdict admit(const Connection& c, const msg::Message& m);

// The move the opponent's turn takes next: a card played from the hand, or the capture of the pile
// card it turned up.
struct AwaitedMove {
    enum class Kind { HandCard, TurnedUpCard };
    Kind kind = Kind::HandCard;
    int turnedUpCard = -1;   // the deck position of the turned-up card
    int tablePlaces = 0;     // how many table places this copy has
};

// A "CARD" the replay takes: acted on when it names what exists here (a hand place 0 to 7, or the
// turned-up card by its own deck position; a table place, or -1 to lay the card down), else out of
// step. Whether the rules allow the move is theirs to say (Rules.h).
Verdict admitMove(const msg::CardFields& card, const AwaitedMove& awaited);

}  // namespace pw
