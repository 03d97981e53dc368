// A scripted local player and the checks that hold at the end of every deal, for whole-deal tests.
#pragma once

#include "platform/PictureIds.h"
#include "shell/Program.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace pw::test {

// One click of the scripted player when it may act: the first playable hand card, then the first
// outlined table place, or the mat when nothing matches; a turned-up card that waits takes the
// first outlined place. Everything goes through the window's click handlers.
inline void playerStep(Program& p) {
    MainWindowModel& w = p.w;
    TableControls& t = w.t;
    if (p.ended() || w.mintTurn != 0 || w.form.mousePointer() == 11 || p.turn.playBusy()) return;
    if (p.g.GameInfo.gintGameInProgress == 0) return;
    auto firstOutlined = [&]() -> int {
        for (size_t i = 0; i < t.shpTHilite.size(); ++i)
            if (t.shpTHilite[i]->visible()) return static_cast<int>(i);
        return -1;
    };
    if (t.shpFlipCard->visible()) {
        const int i = firstOutlined();
        if (i >= 0) w.click(t.imgTCard[static_cast<size_t>(i)]);
        return;
    }
    if (!t.shpPHilite->visible()) {
        for (Control* c : t.imgPCard)
            if (c->visible() && c->hasPicture()) {
                w.click(c);
                return;
            }
        return;
    }
    const int i = firstOutlined();
    if (i >= 0)
        w.click(t.imgTCard[static_cast<size_t>(i)]);
    else
        w.click(t.imgTable);
}

inline int cardOfPicture(const QString& id) { return id.startsWith(QLatin1String("card:")) ? id.mid(5).toInt() : -1; }

// What a deal left on one copy: per side the captured cards row by row and the total, and the table.
struct DealSnapshot {
    std::array<std::vector<std::vector<int>>, 2> panels;
    std::array<int, 2> totals{};
    std::vector<int> table;   // card numbers on the table, by place (-1 for an empty place)
    bool operator==(const DealSnapshot&) const = default;
};

inline DealSnapshot snapshot(Program& p) {
    DealSnapshot s;
    for (int side = 0; side < 2; ++side) {
        for (const ControlArray& row : p.w.s.panel(side).rows) {
            std::vector<int> cards;
            for (const Control* c : row)
                if (c->hasPicture()) cards.push_back(cardOfPicture(c->picture()));
            s.panels[static_cast<size_t>(side)].push_back(cards);
        }
        s.totals[static_cast<size_t>(side)] = p.scoring.SideTotal(side);
    }
    for (Control* c : p.w.t.imgTCard) {
        const int pos = c->tagValue();
        s.table.push_back(c->hasPicture() && pos >= 0 ? p.w.mCards[static_cast<size_t>(pos)].CardNo : -1);
    }
    return s;
}

// What must hold when a deal has ended: both sides made eight plays, every card is in exactly one
// place, and each side's total is the points it booked plus 50 a completed yaku.
inline void expectDealEndInvariants(Program& p) {
    MainWindowModel& w = p.w;
    EXPECT_EQ(w.mintPlayerTurns, 8);
    EXPECT_EQ(w.mintCompTurns, 8);
    EXPECT_LE(w.mintDeckPos, 39);
    std::map<int, int> seen;
    for (Control* c : w.t.imgPCard)
        if (c->hasPicture()) ++seen[w.mCards[static_cast<size_t>(c->tagValue())].CardNo];
    for (Control* c : w.t.imgCCard)
        if (c->hasPicture()) ++seen[-1000];   // a card still in the opponent's hand: never at the end
    for (Control* c : w.t.imgTCard)
        if (c->hasPicture()) ++seen[w.mCards[static_cast<size_t>(c->tagValue())].CardNo];
    if (w.t.imgFlipCard->hasPicture()) ++seen[-2000];
    int panelPoints[2] = {0, 0};
    for (int side = 0; side < 2; ++side)
        for (const ControlArray& row : w.s.panel(side).rows)
            for (const Control* c : row)
                if (c->hasPicture()) {
                    const int n = cardOfPicture(c->picture());
                    ++seen[n];
                    panelPoints[side] += cardData(n).points;
                }
    for (int pos = w.mintDeckPos + 1; pos < 48; ++pos) ++seen[w.mCards[static_cast<size_t>(pos)].CardNo];
    EXPECT_EQ(seen.size(), 48u);
    for (auto [card, count] : seen) EXPECT_EQ(count, 1) << "card " << card;
    for (int side = 0; side < 2; ++side) {
        int yaku = 0;
        if (p.g.GameInfo.gblnUseYaku)
            for (int gi = 0; gi < 8; ++gi)
                if (w.mintYakuMembers[static_cast<size_t>(side)][static_cast<size_t>(gi)] == 3) ++yaku;
        EXPECT_EQ(p.scoring.SideTotal(side), panelPoints[side] + 50 * yaku) << "side " << side;
    }
}

}  // namespace pw::test
