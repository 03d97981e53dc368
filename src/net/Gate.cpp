/*
 * Decides what becomes of the peer's messages without changing any state. `admit` first requires a
 * link that has been taken up, then applies the role table through a visitor with one overload per
 * message kind. `admitMove` later checks a waiting "CARD" against the move the replay expects
 * next. The caller acts on the verdict: it acts on the message, ignores it, or ends the link as
 * out of step.
 */
#include "net/Gate.h"

#include "cards/Rules.h"

namespace pw {

namespace {

// Who of the two sends a message of each kind.
struct Verdicts {
    const Connection& c;
    bool host() const { return c.role == Role::Host; }

    Verdict operator()(const msg::NotAMessage&) const { return Verdict::Ignore; }
    Verdict operator()(const msg::DealFields&) const { return host() ? Verdict::Ignore : Verdict::Act; }
    Verdict operator()(const msg::CardFields&) const {
        // `movesWaiting` counts earlier arrivals only: with 0 or 1 waiting the card is kept, with
        // 2 waiting a third is out of step.
        return c.movesWaiting < kMaxMovesWaiting ? Verdict::Act : Verdict::OutOfStep;
    }
    Verdict operator()(const msg::Quit&) const { return host() ? Verdict::Ignore : Verdict::Act; }
    Verdict operator()(const msg::ScoreCardOpen&) const { return Verdict::Act; }
    Verdict operator()(const msg::ScoreCardClosed&) const { return host() ? Verdict::Act : Verdict::Ignore; }
    Verdict operator()(const msg::NewGame&) const { return Verdict::Act; }
    Verdict operator()(const msg::SetupFields&) const {
        return host() || c.setupTaken ? Verdict::Ignore : Verdict::Act;
    }
    Verdict operator()(const msg::Chat&) const { return Verdict::Act; }
};

}  // namespace

Verdict admit(const Connection& c, const msg::Message& m) {
    // A line on a connection not yet taken up is ignored whatever its kind.
    if (c.link != Link::Linked) return Verdict::Ignore;
    return std::visit(Verdicts{c}, m);
}

Verdict admitMove(const msg::CardFields& card, const AwaitedMove& awaited) {
    // A hand card must name a place from 0 to `kHandPlaces - 1`. A turned-up card must repeat its
    // own deck position, and a `turnedUpCard` of -1 matches nothing.
    const bool played = awaited.kind == AwaitedMove::Kind::HandCard
                            ? card.first >= 0 && card.first < rules::kHandPlaces
                            : awaited.turnedUpCard >= 0 && card.first == awaited.turnedUpCard;
    // With `tablePlaces` 0, only a lay-down passes.
    const bool place = card.tablePlace == rules::kLayDown || (card.tablePlace >= 0 && card.tablePlace < awaited.tablePlaces);
    return played && place ? Verdict::Act : Verdict::OutOfStep;
}

}  // namespace pw
