/*
 * Replays the peer's queued "CARD" messages as the opponent's moves. Each step asks takeMove with
 * what this copy's state awaits; the move is removed from the dispatcher, then judged by the gate,
 * and anything out of step or refused by the rules ends the link through the watcher.
 */
#include "net/Replay.h"

#include "shell/Program.h"

namespace pw {

std::optional<msg::CardFields> Replay::takeMove(const AwaitedMove& awaited) {
    const msg::CardFields* waiting = p.dispatcher.nextMove();
    if (!waiting) return std::nullopt;
    // Copied first: the dispatcher's takeMove removes the entry that waiting points to.
    const msg::CardFields move = *waiting;
    p.dispatcher.takeMove();
    if (admitMove(move, awaited) == Verdict::Act) return move;
    // The message is already removed, so a refused move is never tried again.
    p.watcher.outOfStep();
    return std::nullopt;
}

std::optional<HandPlay> Replay::handPlay() {
    const std::optional<msg::CardFields> c = takeMove({AwaitedMove::Kind::HandCard, -1, p.turn.state().tablePlaces()});
    if (!c) return std::nullopt;
    return HandPlay{rules::Move::fromHand(c->first, c->tablePlace), true};
}

std::optional<rules::Move> Replay::turnedUpPlay() {
    // Field 1 names the turned-up card by its deck position, which is the same on both copies.
    const rules::State s = p.turn.state();
    const std::optional<msg::CardFields> c = takeMove({AwaitedMove::Kind::TurnedUpCard, s.turnedUpCard(), s.tablePlaces()});
    if (!c) return std::nullopt;
    return rules::Move::turnedUp(c->tablePlace);
}

void Replay::refused(rules::Fault) { p.watcher.outOfStep(); }

}  // namespace pw
