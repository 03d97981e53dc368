// The seeded random number generator of the shuffle.
//
// Bit for bit the same on every build and platform: two copies of the game that reset it and seed it
// with the same value draw the same numbers. Seeding without a reset mixes the seed into the current
// state, so a copy that does not reset keeps drawing fresh sequences.
#pragma once

#include <QString>
#include <cstdint>

namespace pw {

class Random {
public:
    Random() { reset(); }

    // Back to the fixed initial state.
    void reset();
    // Mixes a seed value into the state.
    void seed(std::uint64_t value);
    // The next number in [0, 1).
    double next();

    // The seed value a seed text denotes: a time of day "h:mm:ss" gives its seconds since midnight;
    // any other text gives a fixed hash of its characters (so it still seeds both copies alike).
    static std::uint64_t seedValueOf(const QString& seedText);

private:
    std::uint64_t m_state = 0;
};

}  // namespace pw
