// The rules of a play, the same whoever makes it. The local player's clicks, the computer's choices
// and the remote player's replayed moves are all checked here before anything of them is carried out.
//
// A play takes one card, a hand card of the side to move or the turned-up pile card, and either
// captures one table card with it or lays it on the table. A card captures a table card of its own
// month; the wild card (the one card whose yaku field is "G") captures any. Only the played card is
// wild: lying on the table, the wild card is an ordinary month-11 card. A card that captures nothing
// is laid down; one that can capture must.
#pragma once

#include "cards/CardData.h"

namespace pw {

class Control;
struct MainState;
struct TableControls;

namespace rules {

// The table place of a move that lays its card down.
inline constexpr int kLayDown = -1;
// Places in each hand (a side's eight cards of a deal).
inline constexpr int kHandPlaces = 8;

// A play as a value: the card played and the table place it captures, or kLayDown.
struct Move {
    enum class Card { Hand, TurnedUp };
    Card card = Card::Hand;
    int handPlace = -1;           // 0 to 7 with a hand card of the side to move
    int tablePlace = kLayDown;

    static Move fromHand(int handPlace, int tablePlace) { return {Card::Hand, handPlace, tablePlace}; }
    static Move turnedUp(int tablePlace) { return {Card::TurnedUp, -1, tablePlace}; }
    bool laysDown() const { return tablePlace == kLayDown; }
    bool operator==(const Move&) const = default;
};

// Why a move may not be made.
enum class Fault {
    None,             // the move is allowed
    EmptyHandPlace,   // the card's own place (the hand place, or the turned-up card's) holds no card
    EmptyTablePlace,  // the table place to capture holds no card
    MustCapture,      // the card is laid down although it matches a table card
    NoMatch,          // the card does not match the table card it would capture
};

bool isWild(const CardRec& card);
// The played card captures the table card: the same month, or any card for the wild card.
bool matches(const CardRec& card, const CardRec& tableCard);

// The deal on the table as the rules read it. Places answer the deck position (index into the card
// records) of the card they hold, -1 when empty or when there is no such place.
class State {
public:
    State(const MainState& m, const TableControls& t) : m(m), t(t) {}

    // The side to move: 0 the local player, 1 the opponent.
    int sideToMove() const;
    int tablePlaces() const;
    int tableCard(int place) const;
    // Hand place 0 to 7 of a side: 0 the local player's, 1 the opponent's.
    int handCard(int side, int place) const;
    // The turned-up pile card, while it is showing.
    int turnedUpCard() const;
    // The card a move plays (the side to move's hand card, or the turned-up card), -1 when its place is empty.
    int cardOf(const Move& move) const;

    bool isCard(int pos) const;
    const CardRec& card(int pos) const;

private:
    int cardIn(const Control* place) const;

    const MainState& m;
    const TableControls& t;
};

// The table place the card at a deck position would capture: among the places it matches, the one
// whose card has the most points, the lower place on a tie; -1 when it matches none.
int bestCapture(const State& s, int card);

// Whether the side to move may make the move.
Fault check(const State& s, const Move& move);

}  // namespace rules
}  // namespace pw
