// Many whole deals, the computer against a scripted local player, through the real click handlers
// and timers (with short ticks), checking what must hold at the end of every deal.
#include "opponent/Simulation.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <map>

using namespace pw;
using namespace pw::test;

TEST(Simulation, ManySeededDealsKeepEveryInvariant) {
    QTemporaryDir dir;
    DealEndUi ui;
    Program::Options o;
    o.dataFolder = dir.path();
    o.tickScale = 0.002;   // 500 ms ticks become 1 ms
    Program p(ui, o);
    p.showMainWindow();
    int dealNo = 0;
    p.timeOfDay = [&] { return QTime(0, 0, 0).addSecs(dealNo++ * 4177); };
    ui.dealsToPlay = 40;

    int maxDeckPos = 0;
    ui.atDealEnd = [&] {
        MainWindow& w = p.w;
        maxDeckPos = std::max(maxDeckPos, w.mintDeckPos);
        EXPECT_EQ(w.mintPlayerTurns, 8);
        EXPECT_EQ(w.mintCompTurns, 8);
        // Every card in exactly one place.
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
        // Totals are the points booked plus 50 a completed yaku.
        for (int side = 0; side < 2; ++side) {
            int yaku = 0;
            for (int gi = 0; gi < 8; ++gi)
                if (w.mintYakuMembers[static_cast<size_t>(side)][static_cast<size_t>(gi)] == 3) ++yaku;
            EXPECT_EQ(p.scoring.SideTotal(side), panelPoints[side] + 50 * yaku) << "side " << side;
        }
    };

    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] { playerStep(p); });
    player.start(0);
    p.table.imgDeck_Click();
    ASSERT_TRUE(waitFor([&] { return ui.ended; }, 120000));
    player.stop();
    EXPECT_EQ(ui.dealEnds, 40);   // the end of each deal came exactly once
    EXPECT_LE(maxDeckPos, 39);
    EXPECT_GE(maxDeckPos, 38);
}
