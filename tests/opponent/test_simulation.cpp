// Many whole deals, the computer against a scripted local player, through the real click handlers
// and timers (with short ticks), checking what must hold at the end of every deal.
#include "platform/PictureIds.h"
#include "shell/frmMain.h"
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
    MsgResult msgBox(const QString& text, MsgButtons b, MsgIcon i, const QString& title) override {
        ScriptedUi::msgBox(text, b, i, title);
        if (title != QLatin1String("Play Again?")) return MsgResult::No;
        ++dealEnds;
        if (atDealEnd) atDealEnd();
        return dealEnds < dealsToPlay ? MsgResult::Yes : MsgResult::No;
    }
};

int cardOfPicture(const QString& id) { return id.startsWith(QLatin1String("card:")) ? id.mid(5).toInt() : -1; }

// One click of the scripted player when it may act: the first playable hand card, then the first
// outlined table place, or the mat when nothing matches.
void playerStep(Program& p) {
    MainWindow& w = p.w;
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
        if (i >= 0) p.w.click(t.imgTCard[static_cast<size_t>(i)]);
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
