// A whole deal on the real window, played as the simulation plays.
#include "opponent/Simulation.h"
#include "platform/PictureIds.h"
#include "shell/frmMain.h"
#include "support/Shots.h"
#include "support/TestOptions.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

TEST(Simulation, AWholeDealOnTheRealWindowEndsWithTheBanners) {
    QTemporaryDir dir;
    DealEndUi ui;
    Program p(ui, testOptions(dir.path(), 0.002));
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
