#include "platform/Timer.h"

#include <algorithm>
#include <cmath>

namespace pw {

Timer::Timer(const TimerClock* clock, QObject* parent) : QObject(parent), m_clock(clock) {
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::fire);
}

void Timer::restart() {
    if (!m_enabled || m_interval <= 0) {
        m_timer.stop();
        return;
    }
    const double scale = m_clock ? m_clock->scale : 1.0;
    m_timer.start(std::max(0, static_cast<int>(std::lround(m_interval * scale))));
}

void Timer::setEnabled(bool on) {
    // Switching a timer on (again) starts a fresh interval, as a window timer does.
    m_enabled = on;
    restart();
}

void Timer::setInterval(int ms) {
    m_interval = ms;
    restart();
}

void Timer::fire() {
    if (m_inTick || !onTick) return;
    m_inTick = true;
    onTick();
    m_inTick = false;
}

}  // namespace pw
