// The remote player's moves, replayed on this copy from the peer's "CARD" messages: a source of the
// opponent's moves, as the computer's choices are in single player.
//
// Both copies hold the same deck and fill table places alike, so a table place names the same card
// on both; the sender's hand place k is this copy's opponent place k. The peer is untrusted: a
// "CARD" that names a place this copy does not have, or a turned-up card other than the one turned
// up here (the gate's word, Gate.h), and a move that the rules forbid (a card that is not there, a
// capture of a card it does not match, a card laid down although it matches) are never made: the
// two games have drifted apart, and the link is ended.
#pragma once

#include "net/Gate.h"
#include "opponent/Opponent.h"

namespace pw {

class Program;

class Replay : public MoveSource {
public:
    explicit Replay(Program& p) : p(p) {}

    // Step 0: the card the peer played from its hand and what it took, from the message waiting.
    std::optional<HandPlay> handPlay() override;
    // Step 3: what the peer's turned-up card took, from its own message.
    std::optional<rules::Move> turnedUpPlay() override;
    // The games are out of step: nothing is applied and the link is ended.
    void refused(rules::Fault) override;

private:
    // The next move waiting, taken; nothing when none waits yet, or when the gate finds it out of
    // step (the link is then ended).
    std::optional<msg::CardFields> takeMove(const AwaitedMove& awaited);

    Program& p;
};

}  // namespace pw
