/*
 * Reads the deal straight off the window's controls and judges plays against it. A place holds a
 * card only while it shows a picture and its tag is a valid deck position. bestCapture scans the
 * table places for the highest-scoring match, and check looks first at the played card's own
 * place, then at laying down or capturing.
 */
#include "cards/Rules.h"

#include "cards/GameState.h"
#include "cards/TableControls.h"

namespace pw::rules {

bool isWild(const CardRec& card) { return card.Yaku == QLatin1String("G"); }

bool matches(const CardRec& card, const CardRec& tableCard) { return isWild(card) || tableCard.Month == card.Month; }

// Any turn value other than 1 counts as the local player's move.
int State::sideToMove() const { return m.mintTurn == 1 ? 1 : 0; }

int State::tablePlaces() const { return static_cast<int>(t.imgTCard.size()); }

bool State::isCard(int pos) const { return pos >= 0 && static_cast<size_t>(pos) < m.mCards.size(); }

const CardRec& State::card(int pos) const { return m.mCards.at(static_cast<size_t>(pos)); }

int State::cardIn(const Control* place) const {
    const int pos = place->tagValue();
    // A place with a picture but a tag outside the card records, or a tag but no picture, reads as
    // empty.
    return place->hasPicture() && isCard(pos) ? pos : -1;
}

int State::tableCard(int place) const {
    if (place < 0 || place >= tablePlaces()) return -1;
    return cardIn(t.imgTCard[static_cast<size_t>(place)]);
}

int State::handCard(int side, int place) const {
    if (place < 0 || place >= kHandPlaces) return -1;
    const auto& hand = side == 0 ? t.imgPCard : t.imgCCard;
    return cardIn(hand[static_cast<size_t>(place)]);
}

int State::turnedUpCard() const { return cardIn(t.imgFlipCard); }

int State::cardOf(const Move& move) const {
    return move.card == Move::Card::TurnedUp ? turnedUpCard() : handCard(sideToMove(), move.handPlace);
}

int bestCapture(const State& s, int card) {
    if (!s.isCard(card)) return -1;
    const CardRec& played = s.card(card);
    int best = -1;
    for (int i = 0; i < s.tablePlaces(); ++i) {
        const int c = s.tableCard(i);
        if (c < 0 || !matches(played, s.card(c))) continue;
        // The strict comparison keeps the earlier place on a tie: with places 2 and 5 both holding
        // 10-point matches, 2 stays best.
        if (best == -1 || s.card(c).Points > s.card(s.tableCard(best)).Points) best = i;
    }
    return best;
}

Fault check(const State& s, const Move& move) {
    const int card = s.cardOf(move);
    if (card < 0) return Fault::EmptyHandPlace;
    // Laying down is allowed only when no table card matches. A capture needs only a match at the
    // chosen place, not the best one.
    if (move.laysDown()) return bestCapture(s, card) == -1 ? Fault::None : Fault::MustCapture;
    const int taken = s.tableCard(move.tablePlace);
    if (taken < 0) return Fault::EmptyTablePlace;
    return matches(s.card(card), s.card(taken)) ? Fault::None : Fault::NoMatch;
}

}  // namespace pw::rules
