// The points where the game runs the event loop (a box, a modal window, a send, a wait) report when
// what their caller works for is over: the copy ended, or the deal it plays was cleared meanwhile.
#include "net/Messages.h"
#include "net/NetCopy.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace pw;
using namespace pw::test;

// A deal's scope: over once the table is cleared (a new deal, a fresh start) or the copy ends; the
// copy's own scope only once it ends.
TEST(Scopes, ADealIsOverOnceItsTableIsClearedOrTheCopyEnds) {
    struct Case {
        const char* name;
        std::function<void(TestProgram&)> happens;
        bool dealOver, copyOver;
    } cases[] = {
        {"nothing", [](TestProgram&) {}, false, false},
        {"the table cleared", [](TestProgram& t) { t.p().table.NewGame(false); }, true, false},
        {"a fresh start", [](TestProgram& t) { t.p().table.NewGame(true); }, true, false},
        {"the next deal", [](TestProgram& t) { t.p().table.DealCards(); }, true, false},
        {"the copy ended", [](TestProgram& t) { t.p().End(); }, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TestProgram t;
        t.start();
        t.p().table.DealCards();
        const Scope deal = t.p().table.scope();
        const Scope copy = t.p().lifetime();
        k.happens(t);
        EXPECT_EQ(deal.over(), k.dealOver);
        EXPECT_EQ(copy.over(), k.copyOver);
        // A wait in that scope ends at once when it is over, and runs to its condition otherwise.
        int turns = 0;
        const WaitResult r = t.p().waitUntil([&] { return ++turns >= 3; }, WaitBound{0, 100, 0, 0}, deal);
        EXPECT_EQ(r.end, k.dealOver ? WaitEnd::Ended : WaitEnd::Done);
    }
}

// A box or a window that the copy ended under gives no answer, so that nothing after it acts.
TEST(Scopes, ABoxOrAWindowOfACopyThatEndedGivesNoAnswer) {
    TestProgram t;
    t.start();
    t.ui.standing[QStringLiteral("Question")] = MsgResult::Yes;
    EXPECT_EQ(t.p().msgBox(QStringLiteral("?"), MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Question")),
              MsgResult::Yes);
    EXPECT_EQ(t.p().msgBox(QStringLiteral("!"), MsgButtons::Ok, MsgIcon::Information, QStringLiteral("News")), MsgResult::Ok);
    t.ui.onShow[Dialog::HallOfFame] = [] {};
    EXPECT_TRUE(t.p().showModal(Dialog::HallOfFame));

    // The copy ends while they are open.
    t.ui.onBox = [&](const ShownBox&) -> std::optional<MsgResult> {
        t.p().End();
        return std::nullopt;
    };
    EXPECT_EQ(t.p().msgBox(QStringLiteral("?"), MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("Question")),
              MsgResult::None);
    // Once it has ended, nothing shows at all.
    const size_t shown = t.ui.boxesSeen().size();
    EXPECT_EQ(t.p().msgBox(QStringLiteral("!"), MsgButtons::Ok, MsgIcon::Information, QStringLiteral("News")), MsgResult::None);
    EXPECT_FALSE(t.p().showModal(Dialog::HallOfFame));
    EXPECT_EQ(t.ui.boxesSeen().size(), shown);

    TestProgram u;
    u.start();
    u.ui.onShow[Dialog::HallOfFame] = [&] { u.p().End(); };
    EXPECT_FALSE(u.p().showModal(Dialog::HallOfFame));
}

// A send says whether it went, found no link, or outlived its caller's scope (then the caller goes
// no further, whatever became of the message).
TEST(Scopes, ASendReportsAScopeThatIsOverWhenItReturns) {
    NetCopy c(1);
    bool cleared = false;
    const Scope deal([&] { return cleared; });
    EXPECT_EQ(c.p().sender.SendMessage(msg::scoreCardOpen(), deal), Sent::Yes);

    // The deal is cleared while the send waits for its completion (an arrival handled meanwhile).
    QTimer::singleShot(0, &c.p(), [&] { cleared = true; });
    EXPECT_EQ(c.p().sender.SendMessage(msg::scoreCardOpen(), deal), Sent::Over);
    // Over before it starts: nothing is sent.
    ASSERT_TRUE(waitFor([&] { return c.peer.received.size() == 2; }));   // the two sends above
    const size_t before = c.peer.received.size();
    EXPECT_EQ(c.p().sender.SendMessage(msg::scoreCardOpen(), deal), Sent::Over);
    pumpFor(20);
    EXPECT_EQ(c.peer.received.size(), before);

    // No link: not sent.
    c.p().tcpMultiPlayer.Close();
    EXPECT_EQ(c.p().sender.SendMessage(msg::scoreCardOpen(), c.p().lifetime()), Sent::No);
}
