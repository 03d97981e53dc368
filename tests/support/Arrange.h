// Lays out a chosen deal for a test: the player's hand, the opponent's hand, the table and the top of
// the draw pile, by card number. Cards not named fill the remaining deck positions in order.
#pragma once

#include "support/TestProgram.h"

#include <map>
#include <set>
#include <vector>

namespace pw::test {

struct Layout {
    std::vector<int> player;     // up to 8 cards: deck positions 0.. (hand places 0..)
    std::vector<int> opponent;   // up to 8 cards: deck positions 8..
    std::vector<int> table;      // up to 8 cards: deck positions 16.. (table places 0..)
    std::vector<int> pile;       // the next cards turned up: deck positions 24..
};

// Deals (single player), then replaces the deck with the layout. Hand and table places left out of
// the layout stay empty. As the joiner of a network game sees it, the local hand is deck positions
// 8 to 15 and the opponent's (the host's) 0 to 7.
inline void arrange(TestProgram& t, const Layout& l, bool asJoiner = false) {
    Program& p = t.p();
    const int mode = p.g.GameInfo.gintGameMode;
    p.g.GameInfo.gintGameMode = 0;
    p.table.DealCards();
    p.g.GameInfo.gintGameMode = mode;
    const int own = asJoiner ? 8 : 0, other = asJoiner ? 0 : 8;
    std::set<int> used;
    for (const auto* v : {&l.player, &l.opponent, &l.table, &l.pile})
        for (int c : *v) used.insert(c);
    std::vector<int> rest;
    for (int n = 0; n < kCardCount; ++n)
        if (!used.count(n)) rest.push_back(n);
    size_t next = 0;
    auto fill = [&](int from, int count, const std::vector<int>& cards) {
        for (int i = 0; i < count; ++i) {
            const int card = static_cast<size_t>(i) < cards.size() ? cards[static_cast<size_t>(i)] : rest.at(next++);
            p.w.mCards[static_cast<size_t>(from + i)] = makeCardRec(card);
            p.w.mintDeck[static_cast<size_t>(from + i)] = card + 1;
        }
    };
    std::map<int, const std::vector<int>*> byPosition{{own, &l.player}, {other, &l.opponent}};
    for (auto [from, cards] : byPosition) fill(from, 8, *cards);
    fill(16, 8, l.table);
    fill(24, 24, l.pile);

    TableControls& tc = p.w.t;
    for (int i = 0; i < 8; ++i) {
        const auto u = static_cast<size_t>(i);
        Control* hand = tc.imgPCard[u];
        if (u < l.player.size()) {
            hand->setPicture(p.w.mCards[static_cast<size_t>(own + i)].Picture);
            hand->setTag(own + i);
            hand->setToolTip(p.table.CreateToolTip(own + i));
        } else {
            hand->clearPicture();
            hand->setTag(QStringLiteral("-1"));
            hand->setToolTip(QString());
        }
        Control* opp = tc.imgCCard[u];
        if (u < l.opponent.size()) {
            opp->setPicture(tc.imgDeck->picture());
            opp->setTag(other + i);
        } else {
            opp->clearPicture();
            opp->setTag(QStringLiteral("-1"));
        }
        Control* place = tc.imgTCard[u];
        if (u < l.table.size()) {
            place->setPicture(p.w.mCards[16 + u].Picture);
            place->setTag(16 + i);
            place->setToolTip(p.table.CreateToolTip(16 + i));
        } else {
            place->clearPicture();
            place->setTag(QStringLiteral("-1"));
            place->setToolTip(QString());
        }
    }
}

// The deck position at which a card lies in the current deal.
inline int posOf(Program& p, int cardNo) {
    for (size_t i = 0; i < p.w.mCards.size(); ++i)
        if (p.w.mCards[i].CardNo == cardNo) return static_cast<int>(i);
    return -1;
}

}  // namespace pw::test
