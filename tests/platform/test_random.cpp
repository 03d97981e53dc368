#include "platform/Random.h"

#include <gtest/gtest.h>

using namespace pw;

TEST(RandomGenerator, ResetAndSeedFixEveryNumber) {
    Random a, b;
    b.next();
    b.seed(99);   // state differs before the reset
    a.reset();
    b.reset();
    a.seed(Random::seedValueOf(QStringLiteral("12:34:56")));
    b.seed(Random::seedValueOf(QStringLiteral("12:34:56")));
    for (int i = 0; i < 1000; ++i) {
        const double x = a.next();
        ASSERT_EQ(x, b.next());
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
}

TEST(RandomGenerator, KnownSequenceOnEveryBuild) {
    // Two copies on different machines must draw the same numbers: the first draws are pinned.
    Random r;
    r.reset();
    r.seed(Random::seedValueOf(QStringLiteral("00:00:01")));
    const int expected[8] = {13, 31, 39, 29, 21, 5, 38, 30};
    for (int v : expected) EXPECT_EQ(int(48 * r.next() + 1), v);
    r.reset();
    r.seed(Random::seedValueOf(QStringLiteral("12:00:00")));
    EXPECT_DOUBLE_EQ(r.next(), 0.76179169267264712);
}

TEST(RandomGenerator, SeedTextToValue) {
    EXPECT_EQ(Random::seedValueOf(QStringLiteral("00:00:00")), 0u);
    EXPECT_EQ(Random::seedValueOf(QStringLiteral("1:02:03")), 3723u);
    EXPECT_EQ(Random::seedValueOf(QStringLiteral("23:59:59")), 86399u);
    // Anything else still seeds alike on both sides, and never collides with a time of day.
    const auto bad = Random::seedValueOf(QStringLiteral("25:00:00"));
    EXPECT_EQ(bad, Random::seedValueOf(QStringLiteral("25:00:00")));
    EXPECT_GT(bad, 86399u);
    EXPECT_NE(Random::seedValueOf(QStringLiteral("junk")), Random::seedValueOf(QStringLiteral("junk2")));
}

TEST(RandomGenerator, DrawsCoverTheRange) {
    Random r;
    r.seed(7);
    int seen[48] = {};
    for (int i = 0; i < 5000; ++i) ++seen[int(48 * r.next())];
    for (int k = 0; k < 48; ++k) EXPECT_GT(seen[k], 40) << k;
}
