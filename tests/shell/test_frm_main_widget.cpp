/*
 * Checks the widget main window through real Qt mouse events on its FormView: the window's title,
 * size and menu entries, and which control a click reaches. Control positions are in form units,
 * 15 to a view pixel, and centreOf turns a control's middle into a view point. ModalWatch answers
 * any modal box so that a test never blocks on it. doubleClick and drag send the raw press, move
 * and release sequences, and the tests check that only a press and a release over the same control
 * count as a click.
 */
#include "shell/WidgetUi.h"
#include "shell/frmMain.h"
#include "support/TestProgram.h"
#include "support/WidgetProgram.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

namespace {
// Adds half the size to the absolute corner, then divides by 15. For example, absLeft 1500 with
// width 1065 gives (1500 + 532.5) / 15 = 135.5, which int truncates to 135.
QPoint centreOf(const Control* c) {
    return QPoint(int((c->absLeft() + c->width() / 2) / 15), int((c->absTop() + c->height() / 2) / 15));
}
}  // namespace

TEST(FrmMainWidget, FixedSizeTitleAndGreyedEntries) {
    WidgetProgram wp(WidgetProgram::Start::WithSplash);
    frmMain* w = wp.ui.mainWindow();
    ASSERT_NE(w, nullptr);
    // Lets pending events run, so the window has finished showing after the splash before it is
    // inspected.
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
    // Grabbed before the deal, so single pixels can be compared with the picture after it.
    const QImage before = view->grab().toImage();

    const QPoint pile = centreOf(p.w.t.imgDeck);
    // Confirms the point really lands on the pile and not on a control above it before clicking
    // there.
    EXPECT_EQ(view->controlAt(pile), p.w.t.imgDeck);
    QTest::mouseClick(view, Qt::LeftButton, {}, pile);
    EXPECT_EQ(p.g.GameInfo.gintGameInProgress, 1);
    QCoreApplication::processEvents();
    const QImage after = view->grab().toImage();
    // The dealt hand now shows where the empty places were.
    const QPoint hand = centreOf(p.w.t.imgPCard[0]);
    // A changed pixel at a place's centre means that place was repainted with a card.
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

namespace {
// Answers every modal box that opens while it lives with Esc (No), and keeps their titles.
struct ModalWatch {
    QStringList titles;
    QTimer timer;
    ModalWatch() {
        // Polls every 5 ms, because a modal box runs its own event loop and a blocking call would
        // never return. Only QDialog boxes are rejected; any other modal widget stays open and
        // would be recorded again on each tick.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                titles << m->windowTitle();
                if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
            }
        });
        timer.start(5);
    }
};

// What the window receives for a double click: press, release, the double-click press, release.
void doubleClick(QWidget* view, QPoint at) {
    // QTest::mouseDClick sends only the double-click press, so the first press and release are
    // sent separately to match what the window receives from a real double click.
    QTest::mousePress(view, Qt::LeftButton, {}, at);
    QTest::mouseRelease(view, Qt::LeftButton, {}, at);
    QTest::mouseDClick(view, Qt::LeftButton, {}, at);
    QTest::mouseRelease(view, Qt::LeftButton, {}, at);
}

// The left button pressed at one point, the mouse moved with it held, and released at another.
void drag(QWidget* view, QPoint from, QPoint to) {
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    // The midway move lets the view see movement with the button held, not just a jump to the end
    // point.
    QTest::mouseMove(view, (from + to) / 2);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
}
}  // namespace

TEST(FrmMainWidget, ADoubleClickOnThePileDealsOnceAndAsksNothing) {
    WidgetProgram wp;
    Program& p = wp.p();
    // Any question box that a second deal might raise would be caught and recorded here, so the
    // empty titles list proves nothing was asked.
    ModalWatch watch;
    doubleClick(wp.view(), centreOf(p.w.t.imgDeck));
    QCoreApplication::processEvents();
    EXPECT_EQ(p.g.GameInfo.gintGameInProgress, 1);
    EXPECT_TRUE(p.w.t.imgPCard[0]->hasPicture());
    EXPECT_TRUE(watch.titles.isEmpty()) << watch.titles.join(QLatin1Char('|')).toStdString();
}

TEST(FrmMainWidget, ADoubleClickOnAHandCardSelectsIt) {
    WidgetProgram wp;
    Program& p = wp.p();
    p.table.DealCards();
    doubleClick(wp.view(), centreOf(p.w.t.imgPCard[3]));
    EXPECT_TRUE(p.w.t.shpPHilite->visible());
    EXPECT_EQ(p.w.t.shpPHilite->tag(), QStringLiteral("3"));
}

TEST(FrmMainWidget, AClickIsAPressAndAReleaseOverTheSameControl) {
    // Hand card 2 to the mat, the mat to hand card 2, and off hand card 2 and back onto it.
    struct Case { const char* what; std::vector<QPoint (*)(Program&)> path; bool selected; };
    // Each path step is a function of the Program, so the point is computed again for each fresh
    // WidgetProgram.
    auto hand2 = [](Program& p) { return centreOf(p.w.t.imgPCard[2]); };
    auto mat = [](Program&) { return QPoint(300, 300); };
    const Case cases[] = {
        {"dragged off the card", {hand2, mat}, false},
        {"pressed beside it, released on it", {mat, hand2}, false},
        {"dragged off and back", {hand2, mat, hand2}, true},
    };
    for (const Case& c : cases) {
        WidgetProgram wp;
        Program& p = wp.p();
        p.table.DealCards();
        FormView* view = wp.view();
        // Guards the cases: if the mat point hit another control, the press or release there would
        // test something else.
        ASSERT_EQ(view->controlAt(mat(p)), p.w.t.imgTable);
        // Pressed at the first point, moved through the middle ones, released at the last; only
        // paths that begin and end on hand card 2 select it.
        QTest::mousePress(view, Qt::LeftButton, {}, c.path.front()(p));
        for (size_t i = 1; i < c.path.size(); ++i) QTest::mouseMove(view, c.path[i](p));
        QTest::mouseRelease(view, Qt::LeftButton, {}, c.path.back()(p));
        EXPECT_EQ(p.w.t.shpPHilite->visible(), c.selected) << c.what;
    }
}

TEST(FrmMainWidget, APressDraggedOffThePileDealsNothing) {
    WidgetProgram wp;
    Program& p = wp.p();
    ModalWatch watch;
    drag(wp.view(), centreOf(p.w.t.imgDeck), QPoint(300, 300));
    EXPECT_EQ(p.g.GameInfo.gintGameInProgress, 0);
    EXPECT_FALSE(p.w.t.imgPCard[0]->hasPicture());
    // Released outside the window altogether.
    drag(wp.view(), centreOf(p.w.t.imgDeck), QPoint(-40, -40));
    EXPECT_EQ(p.g.GameInfo.gintGameInProgress, 0);
    // The press alone does nothing either; the release over the pile deals.
    QTest::mousePress(wp.view(), Qt::LeftButton, {}, centreOf(p.w.t.imgDeck));
    EXPECT_EQ(p.g.GameInfo.gintGameInProgress, 0);
    QTest::mouseRelease(wp.view(), Qt::LeftButton, {}, centreOf(p.w.t.imgDeck));
    EXPECT_EQ(p.g.GameInfo.gintGameInProgress, 1);
    EXPECT_TRUE(watch.titles.isEmpty());
}
