// The score card window on screen (offscreen).
#include "rounds/frmScoreCard.h"
#include "support/Shots.h"
#include "support/TestProgram.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

TEST(ScoreCardWindow, ShowsTheTableAtItsSize) {
    TestProgram t;
    t.info().gintRounds = 10;
    t.info().gintGameInProgress = 1;
    t.g().redimScores(10);
    t.g().gintScores[0][0] = t.g().gintScores[0][1] = 55;
    frmScoreCard w(t.p());
    EXPECT_EQ(w.size(), QSize(240, 302));   // 3600 twips wide, to the foot of its button bar (4530)
    EXPECT_EQ(w.grid()->rowCount(), 12);
    EXPECT_EQ(w.grid()->item(0, 0)->text(), QStringLiteral("Round"));
    EXPECT_EQ(w.grid()->item(0, 2)->text(), QStringLiteral("Computer"));
    EXPECT_EQ(w.grid()->item(1, 1)->text(), QStringLiteral("55"));
    EXPECT_TRUE(w.grid()->item(1, 1)->font().bold());
    EXPECT_EQ(w.grid()->item(11, 0)->text(), QStringLiteral("Total"));
    EXPECT_EQ(w.titleLabel()->text(), QStringLiteral("Tournament Score Card"));
    shot(&w, "scorecard.png");
}

TEST(ScoreCardWindow, ThousandsOfRoundsFromAHandEditedFileKeepToTheScreen) {
    TestProgram t;
    t.info().gintRounds = 32767;
    t.info().gintGameInProgress = 1;
    t.g().redimScores(32767);
    frmScoreCard w(t.p());
    EXPECT_EQ(w.grid()->rowCount(), 32769);
    const int room = QGuiApplication::primaryScreen()->availableGeometry().height();
    EXPECT_LE(w.height(), room);
    EXPECT_GT(w.height(), 100);
}
