#include "net/Replay.h"

#include "shell/Program.h"

namespace pw {

namespace {
// Deck positions 24 to 47 are the draw pile, where a turned-up card comes from.
constexpr int kFirstPileCard = 24;
}  // namespace

std::optional<msg::CardFields> Replay::takeCardFields(int firstLow, int firstHigh) {
    const QString* text = p.dispatcher.nextCard();
    if (!text) return std::nullopt;
    const std::optional<msg::CardFields> c = msg::parseCard(*text);
    p.dispatcher.takeCard();
    const int places = static_cast<int>(p.w.t.imgTCard.size());
    if (!c || c->first < firstLow || c->first > firstHigh || c->tablePlace < rules::kLayDown || c->tablePlace >= places)
        return std::nullopt;   // numbers out of range: no reaction
    return c;
}

std::optional<HandPlay> Replay::handPlay() {
    const std::optional<msg::CardFields> c = takeCardFields(0, 7);
    if (!c) return std::nullopt;
    return HandPlay{rules::Move::fromHand(c->first, c->tablePlace), true};
}

std::optional<rules::Move> Replay::turnedUpPlay() {
    // Field 1, the turned-up card's deck position, need only be one of the pile's: the card is the one
    // turned up here.
    const std::optional<msg::CardFields> c = takeCardFields(kFirstPileCard, kCardCount - 1);
    if (!c) return std::nullopt;
    return rules::Move::turnedUp(c->tablePlace);
}

void Replay::refused(rules::Fault) {
    p.dispatcher.clearCards();
    p.watcher.outOfStep();
}

}  // namespace pw
