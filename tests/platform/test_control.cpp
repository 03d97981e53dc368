/*
 * Checks the form model used in place of real widgets: how a control's tag reads as a number,
 * which shown control is hit at a point, stacking order, how many changes turn into one queued
 * notice, and that a timer tick is never entered twice.
 */
#include "platform/Control.h"
#include "platform/Timer.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace pw;

TEST(ControlModel, TagValueReadsLikeTheGameReadsIt) {
    FormModel f;
    Control* c = f.add(ControlKind::Image, QStringLiteral("img"));
    // The tag is read from its leading digits: a leading space is skipped, trailing text is
    // ignored, and empty text or a non-digit start gives 0.
    const std::pair<const char*, int> cases[] = {{"-1", -1}, {"17", 17}, {"", 0}, {" 5", 5}, {"3x", 3}, {"x3", 0}};
    for (auto [text, value] : cases) {
        c->setTag(QString::fromLatin1(text));
        EXPECT_EQ(c->tagValue(), value) << text;
    }
}

TEST(ControlModel, HitTestFindsTheTopmostShownControl) {
    FormModel f;
    Control* mat = f.add(ControlKind::Image, QStringLiteral("mat"));
    mat->move(0, 0, 3000, 3000);
    Control* card = f.add(ControlKind::Image, QStringLiteral("card"));
    card->move(100, 100, 750, 1200);
    Control* outline = f.add(ControlKind::Shape, QStringLiteral("outline"));
    outline->move(130, 130, 705, 1155);
    Control* panel = f.add(ControlKind::Panel, QStringLiteral("panel"));
    panel->move(2000, 2000, 900, 900);
    Control* inside = f.add(ControlKind::Image, QStringLiteral("inside"), 0, panel);
    inside->move(100, 100, 200, 200);

    // Controls added later lie on top, so the card wins over the mat; the outline is later still
    // but is passed over.
    EXPECT_EQ(f.hitTest(200, 200), card);       // shapes never take the mouse
    EXPECT_EQ(f.hitTest(50, 50), mat);
    EXPECT_EQ(f.hitTest(2150, 2150), inside);   // children are relative to their panel
    EXPECT_EQ(f.hitTest(2050, 2050), panel);
    EXPECT_EQ(f.hitTest(5000, 5000), nullptr);
    card->setVisible(false);
    EXPECT_EQ(f.hitTest(200, 200), mat);
    // Hiding a panel hides its children too, so the point falls through to the mat.
    panel->setVisible(false);
    EXPECT_FALSE(inside->shown());
    EXPECT_EQ(f.hitTest(2150, 2150), mat);
}

TEST(ControlModel, BringToFrontAndRemove) {
    FormModel f;
    Control* a = f.add(ControlKind::Image, QStringLiteral("a"));
    Control* b = f.add(ControlKind::Image, QStringLiteral("b"));
    a->move(0, 0, 100, 100);
    b->move(0, 0, 100, 100);
    EXPECT_EQ(f.hitTest(10, 10), b);
    // bringToFront moves a control to the end of the top-level list, the end that hit testing
    // treats as topmost.
    a->bringToFront();
    EXPECT_EQ(f.topLevel().back(), a);
    EXPECT_EQ(f.hitTest(10, 10), a);
    f.remove(a);
    EXPECT_EQ(f.find(QStringLiteral("a")), nullptr);
    EXPECT_EQ(f.hitTest(10, 10), b);
}

TEST(ControlModel, ManyChangesGiveOneQueuedNotice) {
    FormModel f;
    Control* a = f.add(ControlKind::Label, QStringLiteral("a"));
    // Pumps the notice queued by add, so the spy sees only the changes below.
    QCoreApplication::processEvents();
    QSignalSpy spy(&f, &FormModel::changed);
    a->setCaption(QStringLiteral("x"));
    a->setVisible(false);
    a->move(10, 10);
    EXPECT_EQ(spy.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);
}

TEST(TimerStandIn, TickIsNeverReentered) {
    TimerClock clock;
    Timer t(&clock);
    int ticks = 0, nested = 0;
    t.onTick = [&] {
        ++ticks;
        // inTick is already true inside the handler, so nested counts this one call; the inner
        // fire returns without a second tick.
        if (t.inTick()) ++nested;
        t.fire();   // a handler that pumps events would re-enter; the tick must not start again
    };
    t.fire();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(nested, 1);
}
