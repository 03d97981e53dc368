// The remote player's moves, replayed on this copy from the peer's "CARD" messages.
//
// Both copies hold the same deck and fill table places alike, so a table place names the same card
// on both; the sender's hand place k is this copy's opponent place k. The peer is untrusted: a
// "CARD" whose numbers are out of range is dropped with no effect, and one that names an empty hand
// or table place (the two games have drifted apart) is never applied: the link is ended.
#pragma once

#include "opponent/Opponent.h"

namespace pw {

class Program;

class Replay : public RemoteMoves, public OpponentMoves {
public:
    explicit Replay(Program& p) : p(p) {}

    // Step 0: the card the peer played from its hand, turned face up with its matches outlined.
    bool MultiPlayerSelectCard() override;
    // Step 1 (the hand card, as step 0's message said) or 3 (the turned-up card, from its own message).
    bool MultiPlayerDropCard(int mintCompCycle) override;

    std::optional<HandChoice> chooseHandCard() override;
    std::optional<int> chooseTablePlace(int step) override;

private:
    bool isTablePlace(int place) const;
    bool holdsCard(int place) const;
    // The games are out of step: nothing is applied and the link is ended.
    std::optional<int> drifted();

    Program& p;
};

}  // namespace pw
