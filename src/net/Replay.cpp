#include "net/Replay.h"

#include "net/Messages.h"
#include "shell/Program.h"

namespace pw {

bool Replay::MultiPlayerSelectCard() { return p.opponent.selectStep(*this); }

bool Replay::MultiPlayerDropCard(int mintCompCycle) { return p.opponent.dropStep(*this, mintCompCycle); }

bool Replay::isTablePlace(int place) const { return place >= 0 && static_cast<size_t>(place) < p.w.t.imgTCard.size(); }

bool Replay::holdsCard(int place) const {
    const Control* c = p.w.t.imgTCard[static_cast<size_t>(place)];
    const int pos = c->tagValue();
    return c->hasPicture() && pos >= 0 && static_cast<size_t>(pos) < p.w.mCards.size();
}

std::optional<int> Replay::drifted() {
    p.dispatcher.clearCards();
    p.watcher.outOfStep();
    return std::nullopt;
}

std::optional<HandChoice> Replay::chooseHandCard() {
    const QString* text = p.dispatcher.nextCard();
    if (!text) return std::nullopt;
    const std::optional<msg::CardFields> c = msg::parseCard(*text);
    if (!c || c->first < 0 || c->first > 7 || (c->tablePlace != -1 && !isTablePlace(c->tablePlace))) {
        p.dispatcher.takeCard();   // numbers out of range: no reaction
        return std::nullopt;
    }
    const Control* hand = p.w.t.imgCCard[static_cast<size_t>(c->first)];
    const int card = hand->tagValue();
    const bool inHand = hand->hasPicture() && card >= 0 && static_cast<size_t>(card) < p.w.mCards.size();
    // A card laid down although it matches a table card: the peer saw another table.
    if (!inHand || (c->tablePlace >= 0 && !holdsCard(c->tablePlace)) ||
        (c->tablePlace == -1 && p.turn.RelativeCheck(card, false) != -1)) {
        drifted();
        return std::nullopt;
    }
    p.w.mintCompTableSlot = c->tablePlace;
    p.dispatcher.takeCard();
    return HandChoice{c->first, true};
}

std::optional<int> Replay::chooseTablePlace(int step) {
    MainWindow& w = p.w;
    if (step == 3) {
        const QString* text = p.dispatcher.nextCard();
        if (!text) return std::nullopt;
        const std::optional<msg::CardFields> c = msg::parseCard(*text);
        // Field 1, the turned-up card's deck position, is not used: the card is the one turned up here.
        if (!c || c->first < 0 || c->first >= kCardCount || !isTablePlace(c->tablePlace)) {
            p.dispatcher.takeCard();
            return std::nullopt;
        }
        if (!holdsCard(c->tablePlace)) return drifted();
        p.dispatcher.takeCard();
        w.mintCompTableSlot = c->tablePlace;
    }
    const int place = w.mintCompTableSlot;
    if (place >= 0) w.mintCompTableSlot = -1;   // after every replayed capture
    return place;
}

}  // namespace pw
