// A dealt game whose deck lies in card-number order (deck position n holds card n), and the
// booking of captures exactly as the capture handlers book them.
#pragma once

#include "platform/PictureIds.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <vector>

namespace pw::test {

struct Booking : TestProgram {
    Booking() {
        start();
        program->table.DealCards();
        for (int n = 0; n < kCardCount; ++n) w().mCards[static_cast<size_t>(n)] = makeCardRec(n);
    }
    Scoring& s() { return program->scoring; }
    ScoringControls& c() { return w().s; }

    // One capture: the table card, then the capturing card, each with ShowYaku while the option is
    // on; then the total and the yaku count.
    void capture(int side, int tableCard, int capturingCard) {
        w().mintTurn = side;
        const bool gagi = cardData(capturingCard).yaku == QLatin1String("G");
        const int cards[2] = {tableCard, capturingCard};
        for (int k = 0; k < 2; ++k) {
            send(side, cards[k], gagi, k);
            if (info().gblnUseYaku) s().ShowYaku(cards[k]);
        }
        s().CalcPlayerPoints();
        s().CountYakus();
    }
    // One card booked on its own (as the end-of-deal sweep books), optionally with its yaku.
    void book(int side, int card, bool withYaku = false) {
        w().mintTurn = side;
        send(side, card, false, 0);
        if (withYaku && info().gblnUseYaku) s().ShowYaku(card);
        s().CalcPlayerPoints();
    }
    // Books each card as its own capture-like step with its yaku, then counts, for one side.
    void take(int side, const std::vector<int>& cards) {
        for (int card : cards) book(side, card, true);
        w().mintTurn = side;
        s().CountYakus();
    }
    void send(int side, int card, bool gagi, int ind) {
        if (side == 0)
            s().SendToPlayerPoints(card, gagi, ind);
        else
            s().SendToCompPoints(card, gagi, ind);
    }

    // The player's clicks on a yaku slot and on the pop-up's close button, as the window reports them.
    void imgClick(int slot) { w().click(w().s.imgPYaku[static_cast<size_t>(slot)]); }
    void cmdClose() { w().click(w().s.cmdYakuClose); }

    // Card numbers by point value, in deck order.
    static std::vector<int> cardsWorth(int points) {
        std::vector<int> v;
        for (int n = 0; n < kCardCount; ++n)
            if (cardData(n).points == points) v.push_back(n);
        return v;
    }
    // Stacking position of a control among its panel's children (higher = in front).
    static int depth(const Control* c) {
        const auto& list = c->container()->children();
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == c) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace pw::test
