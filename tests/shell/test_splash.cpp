/*
 * Tests the splash form's logic without widgets. A hook on the test UI stands in for showing the
 * splash: it builds a SplashForm, loads it, and either fires its timer by hand or lets the timer
 * run. At start-up the main window must be shown first and the splash must close on the third
 * tick. A key press, a frame click or a link click closes it at once, and only once. In its About
 * role it has no timer, and its link lights up on hover and goes dark when the pointer moves
 * elsewhere.
 */
#include "shell/SplashForm.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

TEST(Splash, StartUpShowsTheMainWindowAndClosesOnTheThirdTick) {
    TestProgram t;
    SplashForm* shown = nullptr;
    int closes = 0;
    // Main calls this hook when it shows the splash, so the form lives only inside the hook and
    // Main returns after it ends.
    t.ui.onShow[Dialog::Splash] = [&] {
        SplashForm f(t.p());
        shown = &f;
        f.onUnload = [&] { ++closes; };
        f.Form_Load();
        EXPECT_TRUE(t.ui.mainWindowShown);   // the main window loaded behind the splash
        EXPECT_EQ(t.w().form.caption(), QStringLiteral("Petalwick"));
        EXPECT_TRUE(f.Timer1.enabled());
        EXPECT_EQ(f.Timer1.interval(), 1000);
        EXPECT_FALSE(f.lblCloseSplashVisible);
        EXPECT_EQ(f.lblVersion, QStringLiteral("1.1.20"));
        EXPECT_TRUE(f.lblPlatform.startsWith(QStringLiteral("designed for ")));
        // The first two ticks only raise the count to 2. The third closes the form, stops the
        // timer and calls onUnload once, leaving the count at 2.
        f.Timer1.fire();
        f.Timer1.fire();
        EXPECT_FALSE(f.unloaded());
        EXPECT_EQ(f.mintTicks, 2);
        f.Timer1.fire();
        EXPECT_TRUE(f.unloaded());
        EXPECT_FALSE(f.Timer1.enabled());
        EXPECT_EQ(closes, 1);
        shown = nullptr;
    };
    t.p().Main();
    EXPECT_EQ(t.ui.timesShown(Dialog::Splash), 1);
    EXPECT_TRUE(t.ui.mainWindowShown);
}

TEST(Splash, ClosesItselfOnItsOwnTimer) {
    TestProgram t;   // timers run at a hundredth of their interval
    bool closed = false;
    t.ui.onShow[Dialog::Splash] = [&] {
        SplashForm f(t.p());
        f.onUnload = [&] { closed = true; };
        f.Form_Load();
        // waitFor polls until the timer has closed the form by itself; the count is again 2 when
        // it closes.
        EXPECT_TRUE(waitFor([&] { return closed; }));
        EXPECT_EQ(f.mintTicks, 2);
    };
    t.p().Main();
    EXPECT_TRUE(closed);
}

TEST(Splash, KeyFrameClickOrLinkClosesAtOnce) {
    using Handler = void (SplashForm::*)();
    // Calls each handler through a member pointer on a fresh program and form, so one loop covers
    // all three ways to close.
    const Handler closers[] = {&SplashForm::Form_KeyPress, &SplashForm::Frame1_Click,
                               &SplashForm::lblCloseSplash_Click};
    for (Handler h : closers) {
        TestProgram t;
        t.start();
        SplashForm f(t.p());
        int closes = 0;
        f.onUnload = [&] { ++closes; };
        f.Form_Load();
        (f.*h)();
        EXPECT_TRUE(f.unloaded());
        EXPECT_FALSE(f.Timer1.enabled());
        // No tick ran before the close, so the count is still 0.
        EXPECT_EQ(f.mintTicks, 0);
        (f.*h)();   // a second close does nothing more
        EXPECT_EQ(closes, 1);
    }
}

TEST(Splash, AboutHasNoTimerAndALinkThatLightsUp) {
    TestProgram t;
    t.start();
    t.ui.mainWindowShown = false;
    t.p().splash.mblnFromAbout = true;
    SplashForm f(t.p());
    f.Form_Load();
    EXPECT_TRUE(f.mblnFromAbout);
    EXPECT_FALSE(t.ui.mainWindowShown);   // no second showing of the main window
    EXPECT_FALSE(f.Timer1.enabled());
    EXPECT_TRUE(f.lblCloseSplashVisible);
    EXPECT_EQ(f.lblCloseSplashForeColor, SplashForm::kBlack);

    // Each move off the link, whether over the frame, the label or the form, turns it back to
    // black.
    f.lblCloseSplash_MouseMove();
    EXPECT_EQ(f.lblCloseSplashForeColor, SplashForm::kLinkBlue);
    f.Frame1_MouseMove();
    EXPECT_EQ(f.lblCloseSplashForeColor, SplashForm::kBlack);
    f.lblCloseSplash_MouseMove();
    f.Label1_MouseMove();
    EXPECT_EQ(f.lblCloseSplashForeColor, SplashForm::kBlack);
    f.lblCloseSplash_MouseMove();
    f.Form_MouseMove();
    EXPECT_EQ(f.lblCloseSplashForeColor, SplashForm::kBlack);

    f.lblCloseSplash_Click();
    EXPECT_TRUE(f.unloaded());
    // Closing clears the program's About flag, so a later start-up splash is not treated as About.
    EXPECT_FALSE(t.p().splash.mblnFromAbout);   // the next showing starts fresh
}

TEST(Splash, AboutCommandShowsTheSplashInItsAboutRole) {
    TestProgram t;
    t.start();
    bool fromAbout = false;
    t.ui.onShow[Dialog::Splash] = [&] { fromAbout = t.p().splash.mblnFromAbout; };
    // The menu command sets the About flag before the splash is shown, and the hook records the
    // flag at that moment.
    t.p().mnuHAbout_Click();
    EXPECT_TRUE(fromAbout);
    EXPECT_EQ(t.ui.timesShown(Dialog::Splash), 1);
}
