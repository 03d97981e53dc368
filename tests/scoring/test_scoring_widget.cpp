#include "shell/WidgetUi.h"
#include "shell/frmMain.h"
#include "support/TestProgram.h"

#include <QImage>
#include <QTest>

#include "support/Shots.h"

#include <gtest/gtest.h>

using namespace pw;

namespace {
QPoint centreOf(const Control* c) {
    return QPoint(int((c->absLeft() + c->width() / 2) / 15), int((c->absTop() + c->height() / 2) / 15));
}

// A played-looking table: both panels and boards filled through the capture routines.
struct Shown {
    Shown() {
        p = std::make_unique<Program>(ui, test::testOptions(dir.path(), 0.01));   // the splash closes at once
        ui.setProgram(p.get());
        p->Main();
        view = ui.mainWindow()->view();
        QCoreApplication::processEvents();
    }
    int posOf(int cardNo) const {
        for (size_t i = 0; i < p->w.mCards.size(); ++i)
            if (p->w.mCards[i].CardNo == cardNo) return static_cast<int>(i);
        return -1;
    }
    void capture(int side, int tableCard, int capturingCard) {
        Scoring& s = p->scoring;
        p->w.mintTurn = side;
        const bool gagi = cardData(capturingCard).yaku == QLatin1String("G");
        const int pos[2] = {posOf(tableCard), posOf(capturingCard)};
        for (int k = 0; k < 2; ++k) {
            if (side == 0)
                s.SendToPlayerPoints(pos[k], gagi, k);
            else
                s.SendToCompPoints(pos[k], gagi, k);
            if (p->g.GameInfo.gblnUseYaku) s.ShowYaku(pos[k]);
        }
        s.CalcPlayerPoints();
        s.CountYakus();
    }
    QImage grab() {
        QCoreApplication::processEvents();
        return view->grab().toImage();
    }

    QTemporaryDir dir;
    WidgetUi ui;
    std::unique_ptr<Program> p;
    FormView* view = nullptr;
};
}  // namespace

TEST(ScoringOnScreen, CapturesFillThePanelsBoardsAndPopUp) {
    Shown s;
    s.p->table.DealCards();
    const QImage dealt = s.grab();
    const ScoringControls& c = s.p->w.s;

    // The player: group 1 complete, two 20-point cards, a 0-point fan long enough for its second line.
    for (auto [table, hand] : {std::pair{25, 26}, {13, 14}, {17, 18}, {0, 2}, {8, 10}, {24, 27}, {6, 7}, {22, 23},
                               {30, 31}, {34, 35}, {38, 39}, {46, 47}, {21, 20}})
        s.capture(0, table, hand);
    // The opponent: the wild card takes a 10-point card, group 7 complete, groups 3 and 4 dead.
    for (auto [table, hand] : {std::pair{42, 43}, {5, 4}, {1, 3}, {9, 11}, {33, 32}, {28, 29}})
        s.capture(1, table, hand);
    s.p->w.click(c.imgPYaku[4]);   // the pop-up of group 2
    const QImage shot = s.grab();
    test::keepShot(shot, "scoring.png");

    ASSERT_EQ(shot.size(), QSize(791, 552));
    // Cards now show in the rows where the panels were empty.
    for (const Control* row : {c.player.rows[0][0], c.player.rows[3][5], c.opponent.rows[1][0]})
        EXPECT_NE(shot.pixel(centreOf(row)), dealt.pixel(centreOf(row))) << qPrintable(row->name());
    // The player's "50" over group 1 is drawn in yellow.
    const QRect mark(int(c.lblPYaku[0]->absLeft() / 15), int(c.lblPYaku[0]->absTop() / 15), 29, 17);
    int yellow = 0;
    for (int y = mark.top(); y <= mark.bottom(); ++y)
        for (int x = mark.left(); x <= mark.right(); ++x) {
            const QColor px = shot.pixelColor(x, y);
            if (px.red() > 200 && px.green() > 200 && px.blue() < 80) ++yellow;
        }
    EXPECT_GT(yellow, 10);
    // The pop-up lies over the player's panel and shows card 24's face first.
    EXPECT_EQ(s.view->controlAt(centreOf(c.imgYakuShow[0])), c.imgYakuShow[0]);
    EXPECT_NE(shot.pixel(centreOf(c.imgYakuShow[0])), dealt.pixel(centreOf(c.imgYakuShow[0])));

    // The magnifier over a slot, the default again over the panel.
    QTest::mouseMove(s.view, centreOf(c.imgPYaku[1]));
    EXPECT_EQ(s.p->w.form.mousePointer(), 99);
    QTest::mouseMove(s.view, QPoint(int((6720 + 4500) / 15), int((4170 + 1200) / 15)));
    EXPECT_EQ(s.p->w.form.mousePointer(), 0);
}
