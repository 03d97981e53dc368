// The opponent's turn: four timed steps (choose, play, turn up, resolve), one per tick of the
// computer timer, driven by the computer's choices or by the replay of the remote player's moves.
#pragma once

#include "cards/Rules.h"

#include <optional>

namespace pw {

class Program;
struct Hanafuda;
class MainWindowModel;

// Step 0's decision: the play from the hand, and whether to outline what the card can take.
struct HandPlay {
    rules::Move move;
    bool outline = false;
};

// Where the opponent's moves come from: the computer's choices, or the remote player's moves
// replayed from the peer's messages. A source answers nothing (nullopt) while it cannot decide yet,
// when the peer's message has not arrived; the step then runs again at the next tick. The steps
// check every move by the rules before anything of it is made: a move they forbid is not made, and
// its source is told.
class MoveSource {
public:
    virtual ~MoveSource() = default;
    // Step 0: the hand card to play, and the table place it captures or kLayDown.
    virtual std::optional<HandPlay> handPlay() = 0;
    // Step 3: the table place that the turned-up card, which waits to capture, takes.
    virtual std::optional<rules::Move> turnedUpPlay() = 0;
    // The rules forbid the move this source gave; nothing of it was made.
    virtual void refused(rules::Fault) {}
};

// The computer's choices: the capture worth most, else the lowest card.
class ComputerMoves : public MoveSource {
public:
    explicit ComputerMoves(Program& p) : p(p) {}
    std::optional<HandPlay> handPlay() override;
    std::optional<rules::Move> turnedUpPlay() override;

private:
    Program& p;
};

class Opponent {
public:
    explicit Opponent(Program& p);

    void tmrComputer_Timer();
    // The computer's steps.
    void CompSelectCard();
    void CompDropCard();
    void CompFlipFromDeck();

    // Where the moves come from: the computer's choices in single player, the remote player's
    // replayed moves in network play (none: the steps wait).
    MoveSource* computer = nullptr;
    MoveSource* remote = nullptr;

private:
    // Carry out a source's move, once the rules allow it; false (and nothing changes) while there
    // is none. Step 0 turns the chosen card face up; step 1 plays it as step 0 decided; step 3
    // plays the turned-up card.
    bool selectStep(MoveSource& from);
    bool playStep();
    bool turnedUpStep(MoveSource& from);
    // Whether the rules allow a source's move of the card the step plays; a move they forbid is not
    // made, and its source is told.
    bool allowed(MoveSource& from, const rules::Move& move, rules::Move::Card card);

    bool network() const;
    void setChat(bool on);
    // The turn goes back to the local player: its side, its draw mark and the default pointer.
    void handBack();
    // "Your Turn" instead of "My Turn" (once).
    void showPlayersTurn();
    // Neither banner: the deal is over.
    void hideTurnBanners();

    Program& p;
    Hanafuda& g;
    MainWindowModel& w;
    ComputerMoves m_computer;
};

}  // namespace pw
