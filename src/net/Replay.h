// The remote player's moves, replayed on this copy from the peer's "CARD" messages: a source of the
// opponent's moves, as the computer's choices are in single player.
//
// Both copies hold the same deck and fill table places alike, so a table place names the same card
// on both; the sender's hand place k is this copy's opponent place k. The peer is untrusted: a
// "CARD" whose numbers are out of range is dropped with no effect, and a move that the rules forbid
// (a card that is not there, a capture of a card it does not match, a card laid down although it
// matches) is never made: the two games have drifted apart, and the link is ended.
#pragma once

#include "net/Messages.h"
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
    // The next "CARD" waiting, taken; nothing when none waits or its numbers are out of range
    // (field 1 from firstLow to firstHigh, field 2 a table place or -1).
    std::optional<msg::CardFields> takeCardFields(int firstLow, int firstHigh);

    Program& p;
};

}  // namespace pw
