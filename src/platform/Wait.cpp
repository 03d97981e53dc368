#include "platform/Wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace pw {

WaitResult pumpUntil(const std::function<bool()>& done, const std::function<bool()>& ended, const WaitBound& b) {
    QElapsedTimer clock;
    clock.start();
    WaitResult r;
    for (;;) {
        ++r.turns;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const bool counts = r.turns >= b.minTurns;
        if (b.turnWaitMs > 0 && counts && !done() && !ended()) {
            // Let time pass with the loop running: a turn lasts at least this long unless the
            // condition holds, so a bound in turns is also a bound in time.
            QEventLoop loop;
            QTimer::singleShot(b.turnWaitMs, &loop, &QEventLoop::quit);
            loop.exec();
        }
        if (ended()) {
            r.end = WaitEnd::Ended;
            return r;
        }
        if (b.maxTurns > 0 && r.turns > b.maxTurns) {
            r.end = WaitEnd::Bound;
            return r;
        }
        if (counts && done()) {
            r.end = WaitEnd::Done;
            return r;
        }
        if (b.maxMs > 0 && clock.elapsed() >= b.maxMs) {
            r.end = WaitEnd::Bound;
            return r;
        }
    }
}

}  // namespace pw
