// A window timer: on/off, an interval in milliseconds and a tick handler.
//
// A tick handler never starts again while the previous tick of the same timer still runs (a handler
// that pumps the event loop would otherwise be re-entered by its own timer). The interval the game
// sets is the real one; tests may shorten every timer of a copy of the game through a shared scale.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace pw {

struct TimerClock {
    double scale = 1.0;   // actual interval = interval x scale (tests use small values)
};

class Timer : public QObject {
    Q_OBJECT
public:
    Timer(const TimerClock* clock, QObject* parent = nullptr);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    int interval() const { return m_interval; }
    void setInterval(int ms);

    // Runs the tick handler now, as a tick would (tests drive the game tick by tick this way).
    void fire();
    bool inTick() const { return m_inTick; }

    std::function<void()> onTick;

private:
    void restart();

    const TimerClock* m_clock;
    QTimer m_timer;
    bool m_enabled = false;
    int m_interval = 1000;
    bool m_inTick = false;
};

}  // namespace pw
