// Ending one copy of the game ends that copy only: its own windows close, and the event loop goes on
// for everything else in the process (another copy, the next test).
#include "shell/WidgetUi.h"
#include "support/WidgetProgram.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

namespace {
// Runs an event loop until a 20 ms timer quits it; whether it really ran until then.
bool eventLoopRuns() {
    QEventLoop loop;
    bool fired = false;
    QTimer::singleShot(20, &loop, [&] {
        fired = true;
        loop.quit();
    });
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);   // bound
    return loop.exec() == 0 && fired;
}
}  // namespace

TEST(ProgramEnd, AnEndedCopyLeavesTheEventLoopRunning) {
    {
        WidgetProgram wp(WidgetProgram::Start::WithSplash);
        wp.p().End();   // outside any event loop, as at the end of a test or of a failed start
        EXPECT_TRUE(wp.p().ended());
    }
    EXPECT_TRUE(eventLoopRuns());
    // And a new copy starts as usual: its splash waits for its own timer before it closes.
    WidgetProgram next(WidgetProgram::Start::WithSplash);
    EXPECT_FALSE(next.p().ended());
    EXPECT_TRUE(next.ui.mainWindow()->isVisible());
    EXPECT_TRUE(eventLoopRuns());
}

TEST(ProgramEnd, EndingOneCopyLeavesTheOtherCopysWindowOpen) {
    WidgetProgram host, joiner;
    QObject guard;   // the timers below go with the test
    bool openAfterHostEnded = false;
    QTimer::singleShot(0, &guard, [&] { host.p().End(); });
    QTimer::singleShot(50, &guard, [&] {
        openAfterHostEnded = joiner.ui.isShown(Dialog::Splash);
        if (auto* w = QApplication::activeModalWidget()) w->close();
    });
    QTimer::singleShot(3000, &guard, [&] {   // bound: whatever is left open goes
        if (auto* w = QApplication::activeModalWidget()) w->close();
    });
    joiner.p().mnuHAbout_Click();   // the About box stays until it is closed
    EXPECT_TRUE(host.p().ended());
    EXPECT_FALSE(joiner.p().ended());
    EXPECT_TRUE(openAfterHostEnded);
}

TEST(ProgramEnd, TheEndingCopysOwnWindowsAndMessageBoxesClose) {
    WidgetProgram wp;
    WidgetProgram other;
    QObject guard;   // the timers below go with the test
    bool otherStillOpen = false;
    // The copy's About box is open, and a message box of the copy over it, when the copy ends.
    QTimer::singleShot(0, &guard, [&] {
        QTimer::singleShot(0, &guard, [&] { wp.p().End(); });
        wp.ui.msgBox(QStringLiteral("Waiting"), MsgButtons::Ok, MsgIcon::Information, QStringLiteral("Test"));
    });
    int leftOpen = 0;
    QTimer::singleShot(3000, &guard, [&] {   // bound: a window the end did not close
        while (auto* w = QApplication::activeModalWidget()) {
            ++leftOpen;
            w->close();
        }
    });
    // The other copy's About box is open underneath all this, and stays.
    QTimer::singleShot(0, &guard, [&] { wp.p().mnuHAbout_Click(); });
    QTimer::singleShot(200, &guard, [&] {
        otherStillOpen = other.ui.isShown(Dialog::Splash);
        other.ui.closeModal(Dialog::Splash);
    });
    other.p().mnuHAbout_Click();
    EXPECT_TRUE(wp.p().ended());
    EXPECT_FALSE(wp.ui.isShown(Dialog::Splash));
    EXPECT_EQ(leftOpen, 0);
    EXPECT_TRUE(otherStillOpen);
    EXPECT_FALSE(other.p().ended());
}
