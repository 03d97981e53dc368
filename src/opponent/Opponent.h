// The opponent's turn: four timed steps (choose, play, turn up, resolve), one per tick of the
// computer timer, driven by the computer's choices or by the replay of the remote player's moves.
#pragma once

#include <optional>

namespace pw {

class Program;
struct Hanafuda;
class MainWindow;

// Step 0's decision: the hand place of the card to play, and whether to outline what it can take.
struct HandChoice {
    int place = 0;
    bool outline = false;
};

// Where the opponent's decisions come from: the computer's choices, or the replay of the remote
// player's moves. Each answers nothing (nullopt) while it cannot decide yet, when the peer's message
// has not arrived; the step machine then runs the step again at the next tick.
class OpponentMoves {
public:
    virtual ~OpponentMoves() = default;
    // Step 0: the card to play.
    virtual std::optional<HandChoice> chooseHandCard() = 0;
    // Steps 1 (the hand card) and 3 (the turned-up card): the table place it captures, -1 to lay it down.
    virtual std::optional<int> chooseTablePlace(int step) = 0;
};

// The remote player's replay as the step machine calls it in network play: true once the step has
// been replayed from the peer's message, false while that message has not arrived.
class RemoteMoves {
public:
    virtual ~RemoteMoves() = default;
    virtual bool MultiPlayerSelectCard() = 0;
    virtual bool MultiPlayerDropCard(int mintCompCycle) = 0;
};

// The computer's choices: the capture worth most, else the lowest card.
class ComputerMoves : public OpponentMoves {
public:
    explicit ComputerMoves(Program& p) : p(p) {}
    std::optional<HandChoice> chooseHandCard() override;
    std::optional<int> chooseTablePlace(int step) override;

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

    // Carry out a decision, whoever made it; false (and nothing changes) while there is none yet.
    // Step 0 turns the chosen card face up; steps 1 and 3 capture with the card in play or lay it down.
    bool selectStep(OpponentMoves& from);
    bool dropStep(OpponentMoves& from, int step);

    // The remote player's replay, in network play (none: the steps wait).
    RemoteMoves* remote = nullptr;

private:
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
    MainWindow& w;
    ComputerMoves m_computer;
};

}  // namespace pw
