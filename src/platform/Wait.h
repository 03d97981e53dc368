// The one way the game waits: it pumps the event loop, so timers, clicks and socket events go on,
// until a condition holds, the program has ended, or the wait's bound is reached. No wait of the
// game is unbounded and none sleeps.
#pragma once

#include <functional>

namespace pw {

struct WaitBound {
    int minTurns = 0;     // the condition counts only after this many turns of the event loop
    int maxTurns = 0;     // at most this many turns (0: no bound in turns)
    int maxMs = 0;        // at most this long in all, in milliseconds (0: no bound in time)
    int turnWaitMs = 0;   // a counting turn that leaves the condition false then lets this long pass
};

enum class WaitEnd { Done, Ended, Bound };

// What a handler that pumps the event loop works for: over once the copy has ended, or once what it
// was started for is gone (the deal it plays was cleared under it). Waits and sends take the scope of
// their caller and say when it is over, so that the code after them checks the value they return.
class Scope {
public:
    Scope() = default;   // over only when told so by the function below; a default scope never is
    explicit Scope(std::function<bool()> over) : m_over(std::move(over)) {}
    bool over() const { return m_over && m_over(); }

private:
    std::function<bool()> m_over;
};

struct WaitResult {
    WaitEnd end = WaitEnd::Done;
    int turns = 0;   // turns of the event loop taken
};

// Each turn handles every pending event first, then checks, in this order: the program has ended,
// the turn bound is passed (so the turn after the last allowed one ends the wait even when the
// condition came true during it), the condition, the time bound.
WaitResult pumpUntil(const std::function<bool()>& done, const std::function<bool()>& ended, const WaitBound& bound);

}  // namespace pw
