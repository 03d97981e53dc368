// The opponent's turn: four timed steps (choose, play, turn up, resolve), one per tick of the
// computer timer, driven by the computer's choices or by the replay of the remote player's moves.
#pragma once

namespace pw {

class Program;
struct Hanafuda;
class MainWindow;

// Where the opponent's moves come from in network play: each step answers true once it has been
// replayed from the peer's message, false while that message has not arrived (the step then runs
// again at the next tick).
class RemoteMoves {
public:
    virtual ~RemoteMoves() = default;
    virtual bool MultiPlayerSelectCard() = 0;
    virtual bool MultiPlayerDropCard(int mintCompCycle) = 0;
};

class Opponent {
public:
    explicit Opponent(Program& p);

    void tmrComputer_Timer();
    // The computer's choices.
    void CompSelectCard();
    void CompDropCard();
    void CompFlipFromDeck();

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
    void bookCapture(int tablePlace, int card);

    Program& p;
    Hanafuda& g;
    MainWindow& w;
};

}  // namespace pw
