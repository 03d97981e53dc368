// Many whole deals, the computer against a scripted local player, through the real click handlers
// and timers (with short ticks), checking what must hold at the end of every deal.
#include "opponent/Simulation.h"
#include "support/TestOptions.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

TEST(Simulation, ManySeededDealsKeepEveryInvariant) {
    QTemporaryDir dir;
    DealEndUi ui;
    Program p(ui, testOptions(dir.path(), 0.002));   // 500 ms ticks become 1 ms
    p.showMainWindow();
    int dealNo = 0;
    p.timeOfDay = [&] { return QTime(0, 0, 0).addSecs(dealNo++ * 4177); };
    ui.dealsToPlay = 40;

    int maxDeckPos = 0;
    ui.atDealEnd = [&] {
        maxDeckPos = std::max(maxDeckPos, p.w.mintDeckPos);
        expectDealEndInvariants(p);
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
