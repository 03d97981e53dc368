/*
 * Provides a deterministic generator: reset restores a fixed state, seed mixes a value into
 * whatever state is there, and next advances the state and returns a fraction in [0, 1). The same
 * reset and seed calls in the same order give the same sequence, and seeding twice differs from
 * seeding once.
 */
#include "platform/Random.h"

#include <QRegularExpression>

namespace pw {

namespace {
constexpr std::uint64_t kInitialState = 0x50E7A1C0FFEE1234ull;

std::uint64_t mix64(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::reset() { m_state = kInitialState; }

void Random::seed(std::uint64_t value) { m_state = mix64(m_state ^ mix64(value + 0x9E3779B97F4A7C15ull)); }

double Random::next() {
    // SplitMix64 step, top 53 bits as a fraction.
    m_state += 0x9E3779B97F4A7C15ull;
    const std::uint64_t r = mix64(m_state);
    return static_cast<double>(r >> 11) * (1.0 / 9007199254740992.0);
}

std::uint64_t Random::seedValueOf(const QString& seedText) {
    static const QRegularExpression timeOfDay(QStringLiteral("^(\\d{1,2}):(\\d{2}):(\\d{2})$"));
    const auto m = timeOfDay.match(seedText.trimmed());
    if (m.hasMatch()) {
        const int h = m.captured(1).toInt(), mi = m.captured(2).toInt(), s = m.captured(3).toInt();
        // "7:05:09" gives 7*3600 + 5*60 + 9 = 25509, while "24:00:00" fails this check and is
        // hashed instead.
        if (h < 24 && mi < 60 && s < 60) return static_cast<std::uint64_t>(h * 3600 + mi * 60 + s);
    }
    // FNV-1a over the UTF-16 units, well away from the 0..86399 range of times of day.
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (QChar c : seedText) {
        h ^= c.unicode();
        h *= 0x100000001B3ull;
    }
    return h | (1ull << 63);
}

}  // namespace pw
