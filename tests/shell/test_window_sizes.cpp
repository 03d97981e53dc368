// Each window's client area ends where its controls end: no strip of bare window beyond them, and
// nothing cut off.
#include "records/frmHOF.h"
#include "records/frmHOFWinner.h"
#include "rounds/frmScoreCard.h"
#include "shell/WindowLook.h"
#include "shell/frmSetup.h"
#include "shell/frmSplash.h"
#include "support/Shots.h"
#include "support/WidgetProgram.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

using namespace pw;
using namespace pw::test;

namespace {
// Where the window's own controls end (its direct children that are not hidden): "width x height".
std::string controlsEnd(const QWidget* w) {
    // Starts from an empty rect, so a window with no visible children gives "0 x 0". QRect's right
    // and bottom are inclusive, hence the +1: a child at (2, 2) sized 225 x 101 ends at "227 x
    // 103".
    QRect all;
    for (const QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isHidden()) all |= c->geometry();
    return std::to_string(all.right() + 1) + " x " + std::to_string(all.bottom() + 1);
}

std::string sizeOf(const QWidget* w) { return std::to_string(w->width()) + " x " + std::to_string(w->height()); }

void expectClientEndsWithControls(QWidget* w, const std::string& what) {
    w->show();
    QCoreApplication::processEvents();
    // Comparing strings makes a failure print both sizes readably.
    EXPECT_EQ(sizeOf(w), controlsEnd(w)) << what;
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << what;   // fixed size
}
}  // namespace

TEST(WindowSizes, TwipsBecomeTheNearestPixelHalvesAwayFromZero) {
    struct Case { double twips; int px; };
    // The cases fit one fifteenth of the twips rounded half away from zero. 7.5 gives 0.5 and
    // becomes 1, 22 gives 1.47 and becomes 1, 23 gives 1.53 and becomes 2, and -7.5 becomes -1.
    for (const Case c : {Case{0, 0}, Case{7, 0}, Case{7.5, 1}, Case{8, 1}, Case{15, 1}, Case{22, 1}, Case{23, 2},
                         Case{3585, 239}, Case{8895, 593}, Case{-7, 0}, Case{-7.5, -1}, Case{-8, -1}})
        EXPECT_EQ(look::px(c.twips), c.px) << c.twips;
    // Converts each value alone: 30, 1350 and 3285 divide to 2, 90 and 219, and 437 gives 29.13,
    // rounded to 29.
    EXPECT_EQ(look::twipRect(30, 1350, 3285, 437), QRect(2, 90, 219, 29));
}

TEST(WindowSizes, EveryDialogEndsWhereItsControlsEnd) {
    WidgetProgram wp;
    Program& p = wp.p();
    // Each unique_ptr lives until the end of its full expression, so each window is shown, checked
    // and destroyed in turn.
    expectClientEndsWithControls(std::make_unique<frmHOF>(p).get(), "hall of fame");
    expectClientEndsWithControls(std::make_unique<frmHOFWinner>(p).get(), "record holder");
    expectClientEndsWithControls(std::make_unique<frmSetup>(p).get(), "options");
    expectClientEndsWithControls(std::make_unique<frmSplash>(p).get(), "splash");
    // The About role shows the close link, so the splash is checked a second time in that layout.
    p.splash.mblnFromAbout = true;
    expectClientEndsWithControls(std::make_unique<frmSplash>(p).get(), "about");
}

TEST(WindowSizes, TheScoreCardEndsWithItsButtonBar) {
    struct Case { int rounds; const char* size; };
    // Each extra round adds 20 pixels of height. 2 rounds give 142, 10 give 142 + 160 = 302, and
    // 20 give 302 + 200 = 502.
    for (const Case c : {Case{2, "240 x 142"}, Case{10, "240 x 302"}, Case{20, "240 x 502"}}) {
        WidgetProgram wp;
        wp.p().g.GameInfo.gintRounds = c.rounds;
        frmScoreCard w(wp.p());
        expectClientEndsWithControls(&w, std::to_string(c.rounds) + " rounds");
        EXPECT_EQ(sizeOf(&w), c.size) << c.rounds;
        auto* bar = w.findChild<QWidget*>(QStringLiteral("picButtonContainer"));
        ASSERT_NE(bar, nullptr);
        // Requires the button bar to sit flush with the bottom edge: its inclusive bottom plus one
        // must equal the window height.
        EXPECT_EQ(bar->geometry().bottom() + 1, w.height()) << c.rounds;
        if (c.rounds == 10) shot(&w, "scorecard-10.png");
    }
}
