// Many whole deals, the computer against a scripted local player, through the real click handlers
// and timers (with short ticks), checking what must hold at the end of every deal.
#include "platform/PictureIds.h"
#include "shell/frmMain.h"
#include "support/Play.h"
#include "support/Shots.h"
#include "support/TestProgram.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <map>

using namespace pw;
using namespace pw::test;

namespace {

// Checks the table at each "Play Again?" question, then answers it.
class DealEndUi : public ScriptedUi {
public:
    std::function<void()> atDealEnd;
    int dealsToPlay = 0;
    int dealEnds = 0;
    DealEndUi() {
        onBox = [this](const ShownBox& b) -> std::optional<MsgResult> {
            if (b.title != QLatin1String("Play Again?")) return std::nullopt;
            ++dealEnds;
            if (atDealEnd) atDealEnd();
            return dealEnds < dealsToPlay ? MsgResult::Yes : MsgResult::No;
        };
    }
};

}  // namespace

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

TEST(Simulation, AWholeDealOnTheRealWindowEndsWithTheBanners) {
    QTemporaryDir dir;
    DealEndUi ui;
    Program::Options o;
    o.dataFolder = dir.path();
    o.tickScale = 0.002;
    Program p(ui, o);
    p.showMainWindow();
    frmMain window(p);
    window.show();
    ui.dealsToPlay = 1;
    QImage atEnd;
    ui.atDealEnd = [&] {
        QCoreApplication::processEvents();
        atEnd = window.grab().toImage();
        shot(&window, "deal-end.png");
    };
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] { playerStep(p); });
    player.start(0);
    p.table.imgDeck_Click();
    ASSERT_TRUE(waitFor([&] { return ui.ended; }, 60000));
    ASSERT_FALSE(atEnd.isNull());
    // Both result banners show over the two halves of the table.
    const QString mine = p.w.t.imgWinLose[0]->picture(), theirs = p.w.t.imgWinLose[1]->picture();
    EXPECT_TRUE(mine.startsWith(QLatin1String("winlose:")));
    EXPECT_TRUE(theirs.startsWith(QLatin1String("winlose:")));
    const bool tie = mine == pic::winLose(2);
    EXPECT_EQ(tie, theirs == pic::winLose(2));
    if (!tie) {
        EXPECT_NE(mine, theirs);
    }
    // The banner is drawn: the middle of the player's half is not the empty table any more.
    const QImage empty = [&] {
        p.w.t.imgWinLose[0]->setVisible(false);
        QCoreApplication::processEvents();
        return window.grab().toImage();
    }();
    EXPECT_NE(atEnd.pixel(220, 19 + 420), empty.pixel(220, 19 + 420));
}
