#include "shell/WidgetUi.h"
#include "shell/frmMain.h"
#include "support/TestProgram.h"
#include "support/WidgetProgram.h"

#include <QAction>
#include <QImage>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

namespace {
QPoint centreOf(const Control* c) {
    return QPoint(int((c->absLeft() + c->width() / 2) / 15), int((c->absTop() + c->height() / 2) / 15));
}
}  // namespace

TEST(FrmMainWidget, FixedSizeTitleAndGreyedEntries) {
    WidgetProgram wp(WidgetProgram::Start::WithSplash);
    frmMain* w = wp.ui.mainWindow();
    ASSERT_NE(w, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Petalwick"));
    EXPECT_EQ(w->view()->size(), QSize(791, 552));
    auto* chat = w->findChild<QAction*>(QStringLiteral("mnuVChat"));
    auto* hof = w->findChild<QAction*>(QStringLiteral("mnuVHallofFame"));
    ASSERT_TRUE(chat && hof);
    EXPECT_FALSE(chat->isEnabled());   // switched-off entries show greyed, not hidden
    EXPECT_TRUE(chat->isVisible());
    EXPECT_TRUE(hof->isEnabled());
    EXPECT_EQ(chat->shortcut(), QKeySequence(QStringLiteral("F5")));
}

TEST(FrmMainWidget, ClickOnThePileDealsAndThePlacesAreDrawn) {
    WidgetProgram wp(WidgetProgram::Start::WithSplash);
    Program& p = wp.p();
    WidgetUi& ui = wp.ui;
    FormView* view = ui.mainWindow()->view();
    QCoreApplication::processEvents();
    const QImage before = view->grab().toImage();

    const QPoint pile = centreOf(p.w.t.imgDeck);
    EXPECT_EQ(view->controlAt(pile), p.w.t.imgDeck);
    QTest::mouseClick(view, Qt::LeftButton, {}, pile);
    EXPECT_EQ(p.g.GameInfo.gintGameInProgress, 1);
    QCoreApplication::processEvents();
    const QImage after = view->grab().toImage();
    // The dealt hand now shows where the empty places were.
    const QPoint hand = centreOf(p.w.t.imgPCard[0]);
    EXPECT_NE(before.pixel(hand), after.pixel(hand));
    const QPoint opp = centreOf(p.w.t.imgCCard[4]);
    EXPECT_NE(before.pixel(opp), after.pixel(opp));
    EXPECT_EQ(view->controlAt(centreOf(p.w.t.imgTCard[5])), p.w.t.imgTCard[5]);
}

TEST(FrmMainWidget, HandAndTableTakeTheirClicksThroughTheWindow) {
    WidgetProgram wp(WidgetProgram::Start::WithSplash);
    Program& p = wp.p();
    WidgetUi& ui = wp.ui;
    FormView* view = ui.mainWindow()->view();
    QTest::mouseClick(view, Qt::LeftButton, {}, centreOf(p.w.t.imgDeck));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(view->controlAt(centreOf(p.w.t.imgPCard[static_cast<size_t>(i)])), p.w.t.imgPCard[static_cast<size_t>(i)]);
    EXPECT_EQ(view->controlAt(centreOf(p.w.t.imgCCard[0])), p.w.t.imgCCard[0]);
    QTest::mouseClick(view, Qt::LeftButton, {}, centreOf(p.w.t.imgPCard[2]));
    EXPECT_TRUE(p.w.t.shpPHilite->visible());
    EXPECT_EQ(p.w.t.shpPHilite->tag(), QStringLiteral("2"));
    // The mat lies under the table places and takes the clicks beside them.
    EXPECT_EQ(view->controlAt(QPoint(300, 300)), p.w.t.imgTable);
}
