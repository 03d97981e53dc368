// The one wait helper: which end a wait reports, and after how many turns of the event loop.
#include "platform/Wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <ostream>

using namespace pw;

namespace {

// Counts the turns of the event loop from the outside: one event is always pending, and handling it
// posts the next, which the event loop leaves for its next turn. So after turn k has handled its
// events the count is k, and conditions written on the count are deterministic.
class TurnCounter : public QObject {
public:
    TurnCounter() { post(); }
    int turns = 0;

protected:
    bool event(QEvent* e) override {
        if (e->type() != kTick) return QObject::event(e);
        ++turns;
        post();
        return true;
    }

private:
    static constexpr QEvent::Type kTick = QEvent::User;
    void post() { QCoreApplication::postEvent(this, new QEvent(kTick)); }
};

}  // namespace

namespace pw {
// How a failed check names an end reason.
void PrintTo(WaitEnd e, std::ostream* os) {
    *os << (e == WaitEnd::Done ? "Done" : e == WaitEnd::Ended ? "Ended" : "Bound");
}
}  // namespace pw

TEST(Wait, EndReasonAndTurnsFollowTheOrderOfTheChecks) {
    constexpr int kNever = 0;
    struct Case {
        const char* what;
        int minTurns, maxTurns;
        int doneFrom;   // the condition holds from this turn on (kNever: never)
        int doneOnlyAt; // or holds at this one turn only (kNever: not used)
        int endedAt;    // the program has ended from this turn on (kNever: never)
        WaitEnd end;
        int turns;
    };
    const Case cases[] = {
        {"condition at once", 0, 0, 1, kNever, kNever, WaitEnd::Done, 1},
        {"condition later, no bound", 0, 0, 4, kNever, kNever, WaitEnd::Done, 4},
        {"condition on the last allowed turn", 0, 4, 4, kNever, kNever, WaitEnd::Done, 4},
        {"condition on the turn after the last allowed one", 0, 4, 5, kNever, kNever, WaitEnd::Bound, 5},
        {"condition never: the bound ends the turn after the last", 0, 3, kNever, kNever, kNever, WaitEnd::Bound, 4},
        {"one turn allowed", 0, 1, kNever, kNever, kNever, WaitEnd::Bound, 2},
        {"ended at once", 0, 0, kNever, kNever, 1, WaitEnd::Ended, 1},
        {"ended goes before the condition", 0, 0, 3, kNever, 3, WaitEnd::Ended, 3},
        {"ended goes before the turn bound", 0, 2, kNever, kNever, 3, WaitEnd::Ended, 3},
        {"the turn bound goes before a later end", 0, 2, kNever, kNever, 4, WaitEnd::Bound, 3},
        {"condition before the end", 0, 0, 2, kNever, 3, WaitEnd::Done, 2},
        {"condition held from the start counts only at the minimum", 3, 0, 1, kNever, kNever, WaitEnd::Done, 3},
        {"condition after the minimum", 3, 0, 5, kNever, kNever, WaitEnd::Done, 5},
        {"minimum beyond the turn bound: the condition never counts", 3, 2, 1, kNever, kNever, WaitEnd::Bound, 3},
        {"ended counts before the minimum", 5, 0, 1, kNever, 2, WaitEnd::Ended, 2},
        {"condition checked afresh each turn: true only before the minimum", 4, 6, kNever, 3, kNever,
         WaitEnd::Bound, 7},
        {"condition true at one turn only", 0, 6, kNever, 3, kNever, WaitEnd::Done, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TurnCounter counter;
        const auto done = [&] {
            if (c.doneOnlyAt != kNever) return counter.turns == c.doneOnlyAt;
            return c.doneFrom != kNever && counter.turns >= c.doneFrom;
        };
        const auto ended = [&] { return c.endedAt != kNever && counter.turns >= c.endedAt; };
        WaitBound bound;
        bound.minTurns = c.minTurns;
        bound.maxTurns = c.maxTurns;
        const WaitResult r = pumpUntil(done, ended, bound);
        EXPECT_EQ(r.end, c.end);
        EXPECT_EQ(r.turns, c.turns);
        EXPECT_EQ(counter.turns, r.turns) << "each turn handles the pending events once, before its checks";
    }
}

TEST(Wait, TimeBoundEndsAWaitWithNoOtherBound) {
    TurnCounter counter;
    WaitBound bound;
    bound.maxMs = 20;
    const WaitResult r = pumpUntil([] { return false; }, [] { return false; }, bound);
    EXPECT_EQ(r.end, WaitEnd::Bound);
}

TEST(Wait, TimeBoundNotReachedLeavesTheConditionToEndIt) {
    TurnCounter counter;
    WaitBound bound;
    bound.maxMs = 60000;
    const WaitResult r = pumpUntil([&] { return counter.turns >= 3; }, [] { return false; }, bound);
    EXPECT_EQ(r.end, WaitEnd::Done);
    EXPECT_EQ(r.turns, 3);
}

TEST(Wait, TurnWaitMakesTheTurnBoundABoundInTime) {
    // Three counting turns of at least 10 ms each, the condition never true: the turn bound still
    // ends the wait after the fourth turn, and the wait lasted about 30 ms (checked with a wide margin).
    WaitBound bound;
    bound.maxTurns = 3;
    bound.turnWaitMs = 10;
    QElapsedTimer clock;
    clock.start();
    const WaitResult r = pumpUntil([] { return false; }, [] { return false; }, bound);
    EXPECT_EQ(r.end, WaitEnd::Bound);
    EXPECT_EQ(r.turns, 4);
    EXPECT_GE(clock.elapsed(), 15);
}
